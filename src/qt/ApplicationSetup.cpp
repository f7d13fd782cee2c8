#include "qt/ApplicationSetup.h"

#include "platform/ApplicationIdentity.h"

#include "PixquiltVersion.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The design asks for this font by name; where it is missing, Noto Sans CJK JP has every
// half-width katakana the captions use.
const QString kDesignFont = QStringLiteral("ＭＳ Ｐゴシック");

}  // namespace

void setUpApplication(QApplication& app, Language language) {
  setApplicationIdentity();
  QGuiApplication::setDesktopFileName(QStringLiteral(PIXQUILT_APP_ID));

  QFont::insertSubstitutions(kDesignFont, {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans JP")});
  QFont font(kDesignFont);
  font.setPixelSize(12);  // 9 pt at 96 dpi; Qt scales it on HiDPI screens
  QApplication::setFont(font);

  installLanguage(language);
  // Qt's own texts (the standard buttons) are English unless translated.
  if (language != Language::Japanese) return;
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(translator);
}

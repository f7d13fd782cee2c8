/*
 * Sets up a widgets process once: identity, desktop file name, the design font and texts'
 * language, and for Japanese Qt's own Japanese catalogue.
 */
#include "qt/ApplicationSetup.h"

#include "platform/ApplicationIdentity.h"
#include "qt/DesignFont.h"

#include "PixquiltVersion.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

void setUpApplication(QApplication& app, Language language) {
  setApplicationIdentity();
  QGuiApplication::setDesktopFileName(QStringLiteral(PIXQUILT_APP_ID));

  QApplication::setFont(designFont());

  installLanguage(language);
  // Qt's own texts (the standard buttons) are English unless translated.
  if (language != Language::Japanese) return;
  // Owned by app; a catalogue that fails to load is never installed, and Qt's standard buttons
  // stay English.
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(translator);
}

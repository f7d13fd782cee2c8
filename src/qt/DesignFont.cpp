#include "qt/DesignFont.h"

#include <QString>
#include <QStringList>

namespace {

// The design asks for this font by name; where it is missing, Noto Sans CJK JP has every
// half-width katakana the captions use.
const QString kDesignFont = QStringLiteral("ＭＳ Ｐゴシック");

}  // namespace

QFont designFont() {
  QFont::insertSubstitutions(kDesignFont, {QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans JP")});
  QFont font(kDesignFont);
  font.setPixelSize(12);  // 9 pt at 96 dpi; Qt scales it on HiDPI screens
  return font;
}

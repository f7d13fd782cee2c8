/*
 * Gives the About dialog's texts. Most of them pass through QCoreApplication::translate in the
 * About context, so an installed translation replaces the source text. The rights notice, the OK
 * label, the home page and the font family are fixed. The version numbers and the home page come
 * from build macros.
 */
#include "about/AboutTexts.h"

#include "platform/ApplicationIdentity.h"

#include "PixquiltVersion.h"

#include <QCoreApplication>

namespace about_texts {

QString applicationTitle() { return programName(); }

QString captionFor(const QString& title) { return QCoreApplication::translate("About", "%1のﾊﾞｰｼﾞｮﾝ情報").arg(title); }

QString versionText(int major, int minor, int revision) {
  // Each arg fills the lowest-numbered placeholder still left, so 1, 2 and 3 give Version 1.2.3.
  return QCoreApplication::translate("About", "Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

QString programVersionText() {
  return versionText(PIXQUILT_VERSION_MAJOR, PIXQUILT_VERSION_MINOR, PIXQUILT_VERSION_PATCH);
}

QString homepage() { return QStringLiteral(PIXQUILT_HOMEPAGE); }

QString description() { return QCoreApplication::translate("About", "複数の画像を1枚にまとめる"); }
QString rightsNotice() { return QStringLiteral("Copyright \u00A9 Pixquilt developers"); }
QString disclaimer() { return QCoreApplication::translate("About", "本ﾌﾟﾛｸﾞﾗﾑはﾌﾘｰｿﾌﾄです｡"); }
QString okButton() { return QStringLiteral("OK"); }
QString sysInfoButton() { return QCoreApplication::translate("About", "ｼｽﾃﾑ情報(&S)..."); }
QString sysInfoUnavailable() { return QCoreApplication::translate("About", "現時点ではｼｽﾃﾑ情報を使用できません"); }

QString designCaption() { return QCoreApplication::translate("About", "ﾊﾞｰｼﾞｮﾝ情報"); }
QString designVersion() { return QCoreApplication::translate("About", "ﾊﾞｰｼﾞｮﾝ"); }
QString designTitle() { return QCoreApplication::translate("About", "ｱﾌﾟﾘｹｰｼｮﾝ ﾀｲﾄﾙ"); }

QString labelFontFamily() { return QStringLiteral("ＭＳ Ｐゴシック"); }

}  // namespace about_texts

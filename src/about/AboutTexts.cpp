#include "about/AboutTexts.h"

#include "PixquiltVersion.h"

namespace about_texts {

QString applicationTitle() { return QStringLiteral("Pixquilt"); }

QString captionFor(const QString& title) { return title + QStringLiteral("のﾊﾞｰｼﾞｮﾝ情報"); }

QString versionText(int major, int minor, int revision) {
  return QStringLiteral("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

QString programVersionText() {
  return versionText(PIXQUILT_VERSION_MAJOR, PIXQUILT_VERSION_MINOR, PIXQUILT_VERSION_PATCH);
}

QString homepage() { return QStringLiteral(PIXQUILT_HOMEPAGE); }

QString description() { return QStringLiteral("複数の画像を1枚にまとめる"); }
QString rightsNotice() { return QStringLiteral("Copyright \u00A9 Pixquilt developers"); }
QString disclaimer() { return QStringLiteral("本ﾌﾟﾛｸﾞﾗﾑはﾌﾘｰｿﾌﾄです｡"); }
QString okButton() { return QStringLiteral("OK"); }
QString sysInfoButton() { return QStringLiteral("ｼｽﾃﾑ情報(&S)..."); }
QString sysInfoUnavailable() { return QStringLiteral("現時点ではｼｽﾃﾑ情報を使用できません"); }

QString designCaption() { return QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"); }
QString designVersion() { return QStringLiteral("ﾊﾞｰｼﾞｮﾝ"); }
QString designTitle() { return QStringLiteral("ｱﾌﾟﾘｹｰｼｮﾝ ﾀｲﾄﾙ"); }

QString labelFontFamily() { return QStringLiteral("ＭＳ Ｐゴシック"); }

}  // namespace about_texts

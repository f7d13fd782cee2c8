/*
 * Turns system errors, kinds of file and library messages into reasons for the user. Each text
 * goes through QCoreApplication::translate under the "Reasons" context, so an installed
 * translation replaces it. Most functions give a fixed text or fill its numbered placeholders with
 * arg(). fromLibrary matches known English messages from Qt's readers or libjpeg and otherwise
 * passes the message on unchanged.
 */
#include "platform/ReasonTexts.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace reason_texts {

// EACCES and EPERM share one text. Any errno not listed falls to strerror, decoded with
// fromLocal8Bit because the C library gives it in the locale's encoding.
QString system(int errorNumber) {
  switch (errorNumber) {
    case ENOENT: return QCoreApplication::translate("Reasons", "ﾌｧｲﾙが見つかりません｡");
    case EACCES:
    case EPERM: return QCoreApplication::translate("Reasons", "ﾌｧｲﾙにｱｸｾｽする権限がありません｡");
    case EISDIR: return QCoreApplication::translate("Reasons", "同じ名前のﾌｫﾙﾀﾞがあります｡");
    case ENOTDIR: return QCoreApplication::translate("Reasons", "ﾊﾟｽの途中にﾌｫﾙﾀﾞでないものがあります｡");
    case EROFS: return QCoreApplication::translate("Reasons", "読み取り専用のﾃﾞｨｽｸです｡");
    case ENAMETOOLONG: return QCoreApplication::translate("Reasons", "ﾌｧｲﾙ名が長すぎます｡");
    case EIO: return QCoreApplication::translate("Reasons", "ﾃﾞｨｽｸの読み書きでｴﾗｰが起きました｡");
    case ENOSPC: return QCoreApplication::translate("Reasons", "ﾃﾞｨｽｸの空き容量が足りません｡");
    case EDQUOT: return QCoreApplication::translate("Reasons", "ﾃﾞｨｽｸの使用量が上限(ｸｫｰﾀ)に達しました｡");
    default: return QString::fromLocal8Bit(std::strerror(errorNumber));
  }
}

// Directory, FIFO and socket are tested in turn. Any other mode, character and block devices
// alike, gets the device text, so callers pass only modes that are not regular files.
QString notAPictureFile(mode_t mode) {
  if (S_ISDIR(mode)) return QCoreApplication::translate("Reasons", "ﾌｫﾙﾀﾞなので画像ﾌｧｲﾙではありません｡");
  if (S_ISFIFO(mode)) return QCoreApplication::translate("Reasons", "名前付きﾊﾟｲﾌﾟ(FIFO)なので画像ﾌｧｲﾙではありません｡");
  if (S_ISSOCK(mode)) return QCoreApplication::translate("Reasons", "ｿｹｯﾄなので画像ﾌｧｲﾙではありません｡");
  return QCoreApplication::translate("Reasons", "ﾃﾞﾊﾞｲｽなので画像ﾌｧｲﾙではありません｡");
}

QString fileChanged() { return QCoreApplication::translate("Reasons", "読み込み中にﾌｧｲﾙが変更されました｡"); }

// Each arg() fills the lowest remaining placeholder, so width lands in %1 and height in %2.
QString tooLarge(qint64 width, qint64 height) {
  return QCoreApplication::translate("Reasons", "画像が大きすぎます(%1 × %2 画素)｡").arg(width).arg(height);
}

// The four chained arg() calls fill %1 to %4 in order. A number substituted can hold no % sign, so
// an earlier value never captures a later placeholder.
QString tooLargeToDecodeWhole(int width, int height, int megabytes, int megapixels) {
  return QCoreApplication::translate("Reasons", "画像が大きすぎます(%1 × %2 画素)｡この形式は全体を一度に展開するので､%3 MB(約 %4 ﾒｶﾞﾋﾟｸｾﾙ)までしか読めません｡")
      .arg(width)
      .arg(height)
      .arg(megabytes)
      .arg(megapixels);
}

QString tooLargeForItsData(qint64 width, qint64 height) {
  return QCoreApplication::translate("Reasons", "画像が大きすぎます(%1 × %2 画素)｡ﾌｧｲﾙのﾃﾞｰﾀにはそれだけの画素が入りません｡")
      .arg(width)
      .arg(height);
}

// format is the format's name, placed directly before the text, for example a name for PNG or
// TIFF.
QString endsEarly(const QString& format) {
  return QCoreApplication::translate("Reasons", "%1ﾌｧｲﾙが途中で終わっています｡").arg(format);
}

// declaredBytes is the length the chunk claims, not the bytes actually left in the file.
QString damagedPngChunk(const QString& chunk, qint64 declaredBytes) {
  return QCoreApplication::translate("Reasons", "壊れたPNGﾌｧｲﾙです: %1 ﾁｬﾝｸの %2 ﾊﾞｲﾄがﾌｧｲﾙに収まっていません｡")
      .arg(chunk)
      .arg(declaredBytes);
}

QString outOfMemoryDecoding() { return QCoreApplication::translate("Reasons", "画像を展開するﾒﾓﾘが足りません｡"); }

QString emptyImage() { return QCoreApplication::translate("Reasons", "保存する画像の大きさが 0 です｡"); }

QString unsupportedFormat() { return QCoreApplication::translate("Reasons", "対応していない画像形式です｡"); }

QString unsupportedFeature(const QString& detail) {
  return QCoreApplication::translate("Reasons", "この画像の形式には対応していません: %1").arg(detail);
}

QString damagedFile(const QString& format, const QString& detail) {
  // The two-argument arg() fills %1 and %2 in a single pass, so a format name that itself contains
  // "%2" is not overwritten by detail.
  return QCoreApplication::translate("Reasons", "壊れた%1ﾌｧｲﾙです: %2").arg(format, detail);
}

QString svgNeedsFonts() {
  return QCoreApplication::translate(
      "Reasons", "SVGﾌｧｲﾙは文字を描ける実行でだけ読めます(ｳｨﾝﾄﾞｳか､ﾍﾟｰｼﾞに文字を入れる --batch)｡");
}

QString noRawPreview() {
  return QCoreApplication::translate("Reasons", "RAWﾌｧｲﾙに埋め込みのJPEGﾌﾟﾚﾋﾞｭｰがありません(RAWの現像には対応していません)｡");
}

QString emptyFile() { return QCoreApplication::translate("Reasons", "空のﾌｧｲﾙです(0 ﾊﾞｲﾄ)｡"); }

QString unreadableVideo(const QString& detail) {
  return QCoreApplication::translate("Reasons", "動画ﾌｧｲﾙとして読めません: %1").arg(detail);
}

QString audioOnlyVideo() { return QCoreApplication::translate("Reasons", "音声だけのﾌｧｲﾙで､映像がありません｡"); }

QString noVideoTrack() { return QCoreApplication::translate("Reasons", "動画ﾌｧｲﾙに映像がありません｡"); }

QString unsupportedVideoCodec(const QString& codec) {
  return QCoreApplication::translate("Reasons", "この動画の圧縮形式には対応していません: %1").arg(codec);
}

QString noVideoFrame(const QString& detail) {
  return QCoreApplication::translate("Reasons", "壊れた動画ﾌｧｲﾙです: 映像を1ｺﾏも取り出せません(%1)｡").arg(detail);
}

QString videoTooSlow(int seconds) {
  return QCoreApplication::translate("Reasons", "動画を %1 秒以内に読み終えられませんでした｡").arg(seconds);
}

// The first three messages must match whole. "Not a JPEG file" and "Corrupt JPEG data" match only
// by their start because the library appends details after that fixed start. An unsupported format
// reuses unsupportedFormat so both sources read alike.
QString fromLibrary(const QString& message) {
  if (message == QLatin1String("Unsupported image format")) return unsupportedFormat();
  if (message == QLatin1String("Unable to read image data"))
    return QCoreApplication::translate("Reasons", "画像ﾃﾞｰﾀを読み込めません｡");
  if (message == QLatin1String("Premature end of JPEG file"))
    return QCoreApplication::translate("Reasons", "JPEGﾌｧｲﾙが途中で終わっています｡");
  if (message.startsWith(QLatin1String("Not a JPEG file")))
    return QCoreApplication::translate("Reasons", "JPEGﾌｧｲﾙではありません｡");
  if (message.startsWith(QLatin1String("Corrupt JPEG data")))
    return QCoreApplication::translate("Reasons", "JPEGﾃﾞｰﾀが壊れています｡");
  return message;
}

}  // namespace reason_texts

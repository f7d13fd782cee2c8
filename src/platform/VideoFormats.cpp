/*
 * Lists the video container suffixes accepted, tells whether a path carries one, and maps
 * libavcodec short codec names to the names people know. The suffix list and the name table are
 * each built once, on first use, as function statics.
 */
#include "platform/VideoFormats.h"

#include <QFileInfo>
#include <QHash>

namespace video_formats {

QStringList suffixes() {
  // Phones (mp4, mov, 3gp), cameras (mts and m2ts from AVCHD, avi, mov), and what the web and
  // screen recorders keep (mkv, webm, m4v).
  return {QStringLiteral("mp4"), QStringLiteral("m4v"), QStringLiteral("mov"),  QStringLiteral("3gp"), QStringLiteral("mkv"),
          QStringLiteral("webm"), QStringLiteral("avi"), QStringLiteral("mts"), QStringLiteral("m2ts")};
}

// The suffix is compared lower-cased, so VIDEO.MP4 matches. Only the part after the last dot
// counts: clip.tar.mp4 gives mp4, and a name without a dot gives an empty suffix, which matches
// none.
bool hasVideoSuffix(const QString& path) {
  static const QStringList known = suffixes();
  return known.contains(QFileInfo(path).suffix().toLower());
}

QString codecName(const QString& shortName) {
  static const QHash<QString, QString> names = {
      {QStringLiteral("h264"), QStringLiteral("H.264")},        {QStringLiteral("hevc"), QStringLiteral("HEVC")},
      {QStringLiteral("av1"), QStringLiteral("AV1")},           {QStringLiteral("vp9"), QStringLiteral("VP9")},
      {QStringLiteral("vp8"), QStringLiteral("VP8")},           {QStringLiteral("mpeg4"), QStringLiteral("MPEG-4")},
      {QStringLiteral("mpeg2video"), QStringLiteral("MPEG-2")}, {QStringLiteral("mpeg1video"), QStringLiteral("MPEG-1")},
      {QStringLiteral("h263"), QStringLiteral("H.263")},        {QStringLiteral("mjpeg"), QStringLiteral("Motion JPEG")},
      {QStringLiteral("prores"), QStringLiteral("ProRes")},     {QStringLiteral("dvvideo"), QStringLiteral("DV")},
      {QStringLiteral("vc1"), QStringLiteral("VC-1")},          {QStringLiteral("theora"), QStringLiteral("Theora")},
  };
  // An unknown name comes back upper-cased: wmv3 gives WMV3.
  return names.value(shortName, shortName.toUpper());
}

}  // namespace video_formats

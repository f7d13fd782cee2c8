#pragma once

#include <QString>
#include <QStringList>

// The video files a drop takes, known by their names (a container's first bytes say little: an
// MPEG transport stream has no signature at its start), and the names people know codecs by.
namespace video_formats {

// The file name suffixes of the video containers read (lower case, without the dot).
QStringList suffixes();

// Whether a file's name marks it as a video.
bool hasVideoSuffix(const QString& path);

// The name a codec is known by ("H.264", "HEVC", "AV1"...) from libavcodec's short name ("h264");
// the short name in capitals for a codec without a better-known one.
QString codecName(const QString& shortName);

}  // namespace video_formats

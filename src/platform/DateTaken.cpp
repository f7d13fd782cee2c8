/*
 * Finds a file's date taken, by suffix from the video's container or the picture's metadata,
 * falling back to the file's modification time through stat().
 */
#include "platform/DateTaken.h"

#include "platform/NativePath.h"
#include "platform/PhotoMetadata.h"
#include "platform/VideoDecoder.h"
#include "platform/VideoFormats.h"

#include <sys/stat.h>

std::optional<QDateTime> dateTaken(const QString& path) {
  if (!video_formats::hasVideoSuffix(path)) return readDateTaken(path);
  const std::optional<VideoInfo> video = video_decoder::readInfo(path);
  // An invalid creation time counts as none, so dateTakenOrModified falls back.
  if (!video || !video->created.isValid()) return std::nullopt;
  return video->created;
}

QDateTime dateTakenOrModified(const QString& path) {
  if (const auto taken = dateTaken(path)) return *taken;
  return modificationTime(path);
}

QDateTime modificationTime(const QString& path) {
  struct stat info {};
  if (::stat(native_path::encode(path).constData(), &info) != 0) return {};
  // Nanoseconds past the second become whole milliseconds.
  return QDateTime::fromSecsSinceEpoch(info.st_mtim.tv_sec).addMSecs(info.st_mtim.tv_nsec / 1000000);
}

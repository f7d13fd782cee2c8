#include "engine/feeds/CellFiles.h"

#include "platform/VideoFormats.h"

QList<PictureFile> cellFilesOf(const QStringList& paths, int videoFrames) {
  QList<PictureFile> cells;
  cells.reserve(paths.size());
  for (const QString& path : paths) {
    if (videoFrames < 1 || !video_formats::hasVideoSuffix(path)) {
      cells << PictureFile(path);
      continue;
    }
    for (int index = 0; index < videoFrames; ++index) cells << PictureFile(path, {index, videoFrames});
  }
  return cells;
}

// A file's cells are together, and only a spread video's have an index past 0.
qsizetype nextFileAfter(const QList<PictureFile>& cells, qsizetype at) {
  qsizetype next = at + 1;
  while (next < cells.size() && cells[next].frame.index > 0) ++next;
  return next;
}


#include "batch/BatchPictureSource.h"

void BatchPictureSource::expect(const QStringList& paths, DrawArea area) {
  done_ = 0;
  total_ = paths.size();
  if (progress_) progress_(done_, total_);
  source_.expect(paths, area);
}

LoadResult BatchPictureSource::load(const QString& path, DrawArea area) {
  LoadResult result = source_.load(path, area);
  if (!result.ok())
    unreadable_.push_back({path, result.error});
  else if (!result.note.isEmpty())
    readInPart_.push_back({path, result.note});
  if (progress_) progress_(++done_, total_);
  return result;
}

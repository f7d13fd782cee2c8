/*
 * Passes each call through to the wrapped source. It counts loads against the file count given to
 * expect, reports every step to the optional progress callback, and sorts failed and partial loads
 * into two lists.
 */
#include "batch/BatchPictureSource.h"

void BatchPictureSource::expect(const QList<PictureFile>& files, DrawArea area) {
  done_ = 0;
  total_ = files.size();
  if (progress_) progress_(done_, total_);
  source_.expect(files, area);
}

LoadResult BatchPictureSource::load(const PictureFile& file, DrawArea area) {
  LoadResult result = source_.load(file, area);
  if (!result.ok())
    unreadable_.push_back({file.path, result.error});
  else if (!result.note.isEmpty())
    readInPart_.push_back({file.path, result.note});
  // done_ counts every load, whether it failed, was read in part or was read whole.
  if (progress_) progress_(++done_, total_);
  return result;
}

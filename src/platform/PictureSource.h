#pragma once

#include "platform/ImageLoader.h"
#include "platform/PictureFile.h"

#include <QList>

// Where cell placement gets its pictures. The plain source decodes on demand; a prefetching
// source decodes the next files of a drop ahead, in order, on worker threads.
class PictureSource {
 public:
  virtual ~PictureSource() = default;
  // The files a drop is about to place, in order, each to be drawn into area.
  virtual void expect(const QList<PictureFile>& files, DrawArea area) { (void)files; (void)area; }
  // The decoded picture of the file, for drawing into area.
  virtual LoadResult load(const PictureFile& file, DrawArea area) = 0;
  // The drop ended or was cancelled: drop whatever is still pending.
  virtual void stop() {}
};

class DirectPictureSource : public PictureSource {
 public:
  LoadResult load(const PictureFile& file, DrawArea area) override {
    return loadPicture(file.path, area, std::nullopt, file.frame);
  }
};

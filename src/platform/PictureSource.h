#pragma once

#include "platform/ImageLoader.h"

#include <QSize>
#include <QString>
#include <QStringList>

// Where cell placement gets its pictures. The plain source decodes on demand; a prefetching
// source decodes the next files of a drop ahead, in order, on worker threads.
class PictureSource {
 public:
  virtual ~PictureSource() = default;
  // The files a drop is about to place, in order, each to be drawn into area.
  virtual void expect(const QStringList& paths, DrawArea area) { (void)paths; (void)area; }
  // The decoded picture of path, for drawing into area.
  virtual LoadResult load(const QString& path, DrawArea area) = 0;
  // The drop ended or was cancelled: drop whatever is still pending.
  virtual void stop() {}
};

class DirectPictureSource : public PictureSource {
 public:
  LoadResult load(const QString& path, DrawArea area) override { return loadPicture(path, area); }
};

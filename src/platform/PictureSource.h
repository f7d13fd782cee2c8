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
  // The files a drop is about to place, in order, each to be fitted into fitInto.
  virtual void expect(const QStringList& paths, QSize fitInto) { (void)paths; (void)fitInto; }
  // The decoded picture of path, for a destination of fitInto.
  virtual LoadResult load(const QString& path, QSize fitInto) = 0;
  // The drop ended or was cancelled: drop whatever is still pending.
  virtual void stop() {}
};

class DirectPictureSource : public PictureSource {
 public:
  LoadResult load(const QString& path, QSize fitInto) override { return loadPicture(path, fitInto); }
};

#include "platform/ImageLoader.h"

#include <QImageReader>

// Placeholder until the real loader lands.
LoadResult loadPicture(const QString& path, QSize) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  const QImage image = reader.read();
  if (image.isNull()) return {{}, reader.errorString()};
  return {Picture::fromImage(image), {}};
}

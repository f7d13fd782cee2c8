#include "platform/ImageWriter.h"

// Placeholder until the real writers land.
WriteResult writeBmp(const QImage& image, const QString& path) {
  return image.save(path, "BMP") ? WriteResult{} : WriteResult{QStringLiteral("write failed")};
}
WriteResult writeJpeg(const QImage& image, const QString& path, int quality) {
  return image.save(path, "JPG", quality) ? WriteResult{} : WriteResult{QStringLiteral("write failed")};
}

#include "engine/sinks/SinkTexts.h"
#include "engine/sinks/QtPageWriter.h"

#include "platform/FileReplacement.h"
#include "platform/ReasonTexts.h"

#include <QBuffer>
#include <QImageWriter>

namespace {

QByteArray qtFormatName(PageFormat format) {
  switch (format) {
    case PageFormat::Png: return "png";
    case PageFormat::WebP: return "webp";
    case PageFormat::Tiff: return "tiff";
    default: return {};
  }
}

}  // namespace

// The page is encoded in memory and written through our own file replacement rather than
// QSaveFile: QSaveFile writes through a symbolic link at the path into its target, which a
// page must never do.
QString writePageThroughQt(const QImage& page, const QString& path, PageFormat format, int quality) {
  if (page.isNull()) return reason_texts::emptyImage();
  const QByteArray name = qtFormatName(format);
  if (name.isEmpty() || !QImageWriter::supportedImageFormats().contains(name))
    return sink_texts::noWriterFor(pageFormatName(format));
  QByteArray encoded;
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, name);
  if (format == PageFormat::WebP) writer.setQuality(qBound(0, quality, 100));
  // Without alpha the writers keep three channels: the canvas is opaque.
  if (!writer.write(page.convertToFormat(QImage::Format_RGB888))) return reason_texts::fromLibrary(writer.errorString());
  return replaceFile(path, [&](FileSink& file) { return file.write(encoded); });
}

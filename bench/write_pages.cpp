// Times writing one page to disk: JPEG at quality 90 through libjpeg-turbo (the program's writer)
// and through QImageWriter (to justify the choice), the 24-bit BMP, and a PDF's page as it waits
// on disk for its PDF (the same JPEG and its description, in a file of its own). Prints the
// median of several runs for the two page sizes of the benchmark workloads.
//
//   pixquilt_write_bench [runs]

#include "MedianTime.h"
#include "engine/sinks/PdfSpoolPage.h"
#include "platform/ImageWriter.h"

#include <QCoreApplication>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

// A page like the program makes: the sample photograph fitted into every cell of the grid.
QImage samplePage(QSize page, int columns, int rows) {
  const QImage photo(QStringLiteral(":/pixquilt/sample-photo.jpg"));
  QImage image(page, QImage::Format_RGB32);
  image.fill(Qt::black);
  const QSize cell(page.width() / columns, page.height() / rows);
  const QImage thumb = photo.scaled(cell, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QPainter painter(&image);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c)
      painter.drawImage(c * cell.width() + (cell.width() - thumb.width()) / 2,
                        r * cell.height() + (cell.height() - thumb.height()) / 2, thumb);
  return image;
}

bool qtWriterJpeg(const QImage& image, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&file, "jpeg");
  writer.setQuality(90);
  return writer.write(image) && file.commit();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  QTemporaryDir temp;
  const QString jpg = temp.filePath(QStringLiteral("page.jpg"));
  const QString bmp = temp.filePath(QStringLiteral("page.bmp"));
  const QString spooled = temp.filePath(QStringLiteral("000001.page"));

  struct Workload {
    const char* name;
    QSize page;
    int columns, rows;
  };
  std::printf("writing into %s (each page is synced to disk before it replaces the last)\n", qUtf8Printable(temp.path()));
  std::printf("median of %d runs, ms\n%-10s %14s %15s %10s %14s\n", runs, "page", "jpeg90 turbo", "jpeg90 QtWriter",
              "bmp24", "pdf page90");
  for (const Workload& w : {Workload{"640x480", {640, 480}, 2, 2}, Workload{"3000x2400", {3000, 2400}, 10, 8}}) {
    const QImage page = samplePage(w.page, w.columns, w.rows);
    const auto turbo = medianMilliseconds(runs, [&](int) { return writeJpeg(page, jpg, 90).ok(); });
    const auto qt = medianMilliseconds(runs, [&](int) { return qtWriterJpeg(page, jpg); });
    const auto bitmap = medianMilliseconds(runs, [&](int) { return writeBmp(page, bmp).ok(); });
    const auto pdfPage = medianMilliseconds(runs, [&](int) {
      SpooledPage spooledPage{{{}, 0, 0, page.size(), QSizeF(page.size()), QRectF(QPointF(), QSizeF(page.size()))}, 1, {}, {}};
      const JpegBytes jpeg = encodeJpegBytes(page, 90);
      return jpeg.error.isEmpty() && writeSpooledPage(spooled, spooledPage, jpeg.bytes).isEmpty();
    });
    if (!turbo || !qt || !bitmap || !pdfPage) {
      std::fprintf(stderr, "cannot write a %s page into %s\n", w.name, qUtf8Printable(temp.path()));
      return 1;
    }
    std::printf("%-10s %14.2f %15.2f %10.2f %14.2f\n", w.name, *turbo, *qt, *bitmap, *pdfPage);
  }
  return 0;
}

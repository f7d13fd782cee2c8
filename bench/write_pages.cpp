// Times writing one page to disk: JPEG at quality 90 through libjpeg-turbo (the program's writer)
// and through QImageWriter (to justify the choice), and the 24-bit BMP. Prints the median of
// several runs for the two page sizes of the benchmark workloads.
//
//   pixquilt_write_bench [runs]

#include "platform/ImageWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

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

double medianMilliseconds(int runs, const std::function<bool()>& write) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer timer;
    timer.start();
    if (!write()) return -1;
    times.push_back(double(timer.nsecsElapsed()) / 1e6);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  QTemporaryDir temp;
  const QString jpg = temp.filePath(QStringLiteral("page.jpg"));
  const QString bmp = temp.filePath(QStringLiteral("page.bmp"));

  struct Workload {
    const char* name;
    QSize page;
    int columns, rows;
  };
  std::printf("writing into %s (QSaveFile syncs each page to disk)\n", qUtf8Printable(temp.path()));
  std::printf("median of %d runs, ms\n%-10s %14s %15s %10s\n", runs, "page", "jpeg90 turbo", "jpeg90 QtWriter",
              "bmp24");
  for (const Workload& w : {Workload{"640x480", {640, 480}, 2, 2}, Workload{"3000x2400", {3000, 2400}, 10, 8}}) {
    const QImage page = samplePage(w.page, w.columns, w.rows);
    const double turbo = medianMilliseconds(runs, [&] { return writeJpeg(page, jpg, 90).ok(); });
    const double qt = medianMilliseconds(runs, [&] { return qtWriterJpeg(page, jpg); });
    const double bitmap = medianMilliseconds(runs, [&] { return writeBmp(page, bmp).ok(); });
    std::printf("%-10s %14.2f %15.2f %10.2f\n", w.name, turbo, qt, bitmap);
  }
  return 0;
}

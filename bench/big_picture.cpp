// Places one large PNG or TIFF into one 400 × 300 cell and prints the wall time: as the loader
// reads it (a band of rows at a time, reduced as the rows arrive), or as a whole decode through
// Qt's reader (its allocation limit lifted) followed by the same area-averaging reduction. Run it
// under /usr/bin/time -f %M for the peak memory; bench/big-pictures.sh does both.
//
//   pixquilt_big_picture_bench banded|whole FILE

#include "platform/ImageLoader.h"
#include "platform/Resample.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImageReader>

#include <cstdio>
#include <cstring>

namespace {

constexpr QSize kCell(400, 300);

QSize fitted(QSize natural) { return natural.scaled(kCell, Qt::KeepAspectRatio); }

bool placeBanded(const QString& path) {
  const DrawnAs drawnAs{[](QSize natural, DrawArea) { return fitted(natural); }, qRgb(0, 0, 0)};
  const LoadResult loaded = loadPicture(path, DrawArea(kCell), drawnAs);
  if (!loaded.ok()) std::fprintf(stderr, "%s\n", qPrintable(loaded.error));
  return loaded.ok();
}

bool placeWhole(const QString& path) {
  QImageReader::setAllocationLimit(0);
  QImageReader reader(path);
  const QImage whole = reader.read();
  if (whole.isNull()) {
    std::fprintf(stderr, "%s\n", qPrintable(reader.errorString()));
    return false;
  }
  QImage cell(fitted(whole.size()), QImage::Format_RGB32);
  stretchAreaAverage(cell, cell.rect(), whole);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3 || (std::strcmp(argv[1], "banded") != 0 && std::strcmp(argv[1], "whole") != 0)) {
    std::fprintf(stderr, "usage: %s banded|whole FILE\n", argv[0]);
    return 2;
  }
  QElapsedTimer timer;
  timer.start();
  const QString path = QString::fromLocal8Bit(argv[2]);
  if (!(std::strcmp(argv[1], "banded") == 0 ? placeBanded(path) : placeWhole(path))) return 1;
  std::printf("%.0f ms\n", double(timer.nsecsElapsed()) / 1e6);
  return 0;
}

// Times placing one large JPEG into one cell through the real cell placement, with the decoder
// reducing the picture while it decodes, and with a full-size decode, and prints the medians.
//
//   pixquilt_place_bench [photo.jpg] [repeats]
//
// Without a photo, a 4000 × 3000 JPEG of photo-like texture is made in a temporary folder.

#include "MedianTime.h"
#include "window/Form1.h"
#include "platform/PictureSource.h"
#include "platform/Resample.h"
#include "platform/SettingsStore.h"
#include "window/UiServices.h"

#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

class SilentUi : public UiServices {
 public:
  void doEvents() override {}
  bool askYesNo(Question, const QString&, const QString&) override { return false; }
  void showMessage(const QString&, const QString&) override {}
  void showNotice(const QString&, const QString&) override {}
  void showAbout() override {}
  QString chooseFolder(const QString&, const QString&) override { return {}; }
  QStringList chooseFiles(const QString&, const QString&, const QStringList&) override { return {}; }
};

// The hint that lets the decoder reduce is dropped: every file decodes at full size.
class FullSizePictureSource : public PictureSource {
 public:
  LoadResult load(const PictureFile& file, DrawArea) override { return loadPicture(file.path); }
};

// Smooth shapes with fine grain on top, so the file costs what a camera photo costs to decode.
QImage photoLike(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  QRandomGenerator random(12);
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      const int grain = int(random.bounded(24));
      line[x] = qRgb((x / 7 + grain) & 0xff, (y / 5 + grain) & 0xff, ((x + y) / 11 + grain) & 0xff);
    }
  }
  return image;
}

double medianPlacementMilliseconds(PictureSource& pictures, const QString& path, int repeats) {
  SilentUi ui;
  MemorySettingsStore settings;
  Form1 form(ui, settings, pictures);
  form.Form_Load();
  form.textSizeX.setText(QStringLiteral("640"));
  form.textSizeY.setText(QStringLiteral("480"));
  form.textTATE.setText(QStringLiteral("2"));
  form.textYOKO.setText(QStringLiteral("2"));
  form.btnSet_Click();

  const auto median = ::medianMilliseconds(repeats, [&](int i) {
    return form.PutImageInCell(path, std::int16_t(i % 4)) == 0;
  });
  if (!median)
    std::fprintf(stderr, "cannot place %s: %s\n", qPrintable(path), qPrintable(form.placeImageInCell(path, 0).reason));
  return median.value_or(-1);
}

// The area averaging alone, from a full-size and from an eighth-size decode into the cell.
double medianStretchMilliseconds(QSize from, int repeats) {
  const QImage source = photoLike(from);
  QImage cell(320, 240, QImage::Format_RGB32);
  return *::medianMilliseconds(repeats, [&](int) {
    stretchAreaAverage(cell, QRect(0, 0, 320, 240), source);
    return true;
  });
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QTemporaryDir temp;
  QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  const int repeats = argc > 2 ? std::max(1, std::atoi(argv[2])) : 21;
  if (path.isEmpty()) {
    path = temp.filePath(QStringLiteral("photo-4000x3000.jpg"));
    if (!photoLike({4000, 3000}).save(path, "JPEG", 90)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }

  DirectPictureSource reduced;
  FullSizePictureSource full;
  const double withScaling = medianPlacementMilliseconds(reduced, path, repeats);
  const double withoutScaling = medianPlacementMilliseconds(full, path, repeats);
  if (withScaling < 0 || withoutScaling < 0) return 1;
  std::printf("%s into a 320 x 240 cell, median of %d:\n", qPrintable(path), repeats);
  std::printf("  scaled decoding   %8.1f ms\n", withScaling);
  std::printf("  full-size decode  %8.1f ms\n", withoutScaling);
  std::printf("area averaging alone into 320 x 240:\n");
  std::printf("  from 4000 x 3000  %8.2f ms\n", medianStretchMilliseconds({4000, 3000}, repeats));
  std::printf("  from 500 x 375    %8.2f ms\n", medianStretchMilliseconds({500, 375}, repeats));
  return 0;
}

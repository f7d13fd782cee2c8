// Checks saved pages against their page index: for each page given, every cell its record lists
// must show that file's picture in the recorded rectangle (the file scaled to the rectangle,
// compared on average), so a picture read before it was complete (its lower part missing) or
// placed in another cell fails. A clip (made by make_clips) must show one of its frames, with the
// film strip's mark in the lower left corner that no photo's cell has. Prints one line per page:
// its file name and the files of its cells in order, for the script to compare.
#include "support/VideoFiles.h"

#include <QGuiApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstdlib>

namespace {

// Mean absolute difference per channel over the rows of the lower quarter and over the whole.
double difference(const QImage& a, const QImage& b, int fromRow) {
  double sum = 0;
  qint64 count = 0;
  for (int y = fromRow; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
      count += 3;
    }
  return count ? sum / double(count) : 0;
}

bool isClip(const QString& file) {
  static const QStringList suffixes{"mp4", "m4v", "mov", "3gp", "mkv", "webm", "avi", "mts", "m2ts"};
  return suffixes.contains(QFileInfo(file).suffix().toLower());
}

// The pixels of the lower left corner, below a frame's band (which may be as dark), about as dark
// as the film strip's mark, which sits there: a JPEG page blurs the small mark of a small cell.
int markPixels(const QImage& shown) {
  int count = 0;
  for (int y = shown.height() * 11 / 16; y < shown.height(); ++y)
    for (int x = 0; x < shown.width() / 2; ++x) {
      const QRgb p = shown.pixel(x, y);
      if (qMax(qMax(qRed(p), qGreen(p)), qBlue(p)) <= 64) ++count;
    }
  return count;
}
constexpr int kMarkAtLeast = 12;  // a mark of the smallest size has some 50 on a BMP page

// Why the cell does not show a frame of a clip made by make_clips; empty when it does: the four
// quarters in their colours (as far as a JPEG page keeps them in a small cell), sampled clear of
// the band and the mark, and the band grey.
QString notAFrame(const QImage& shown) {
  const int w = shown.width(), h = shown.height();
  const struct {
    QPoint at;
    QRgb colour;
  } samples[] = {{{w / 4, h / 4}, 0xffff0000}, {{3 * w / 4, h / 4}, 0xff00ff00},
                 {{3 * w / 8, 11 * h / 16}, 0xff0000ff}, {{3 * w / 4, 3 * h / 4}, 0xffffffff}};
  for (const auto& sample : samples) {
    const QRgb p = shown.pixel(sample.at);
    if (std::abs(qRed(p) - qRed(sample.colour)) > 96 || std::abs(qGreen(p) - qGreen(sample.colour)) > 96 ||
        std::abs(qBlue(p) - qBlue(sample.colour)) > 96)
      return QStringLiteral("#%1 at %2,%3 where a frame has #%4")
          .arg(p & 0xffffff, 6, 16, QLatin1Char('0'))
          .arg(sample.at.x())
          .arg(sample.at.y())
          .arg(sample.colour & 0xffffff, 6, 16, QLatin1Char('0'));
  }
  if (counterShown(shown, VideoEncoding{}.frames) < 0) return QStringLiteral("no grey band across the middle");
  return {};
}

bool checkPage(const QString& pagePath) {
  const QImage page(pagePath);
  QFile indexFile(pagePath + QStringLiteral(".json"));
  if (page.isNull() || !indexFile.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "%s: page or its record cannot be read\n", qPrintable(pagePath));
    return false;
  }
  const QJsonArray cells = QJsonDocument::fromJson(indexFile.readAll())[QStringLiteral("cells")].toArray();
  QStringList files;
  bool good = true;
  for (const QJsonValue& cell : cells) {
    const QString file = cell[QStringLiteral("file")].toString();
    const QJsonValue r = cell[QStringLiteral("rect")];
    const QRect rect(r[QStringLiteral("x")].toInt(), r[QStringLiteral("y")].toInt(), r[QStringLiteral("width")].toInt(),
                     r[QStringLiteral("height")].toInt());
    files << QFileInfo(file).fileName();
    if (rect.isEmpty() || !page.rect().contains(rect)) {
      std::fprintf(stderr, "%s: cell of %s lies outside the page\n", qPrintable(pagePath), qPrintable(file));
      good = false;
      continue;
    }
    const QImage shown = page.copy(rect).convertToFormat(QImage::Format_RGB32);
    const int mark = markPixels(shown);
    if (isClip(file)) {
      const QString why = notAFrame(shown);
      if (!why.isEmpty() || mark < kMarkAtLeast) {
        std::fprintf(stderr, "%s: %s shows no frame of its clip (%s) or no film strip (%d dark pixels)\n",
                     qPrintable(pagePath), qPrintable(file), qPrintable(why), mark);
        good = false;
      }
      continue;
    }
    if (mark >= kMarkAtLeast) {
      std::fprintf(stderr, "%s: %s, a photo, bears a film strip\n", qPrintable(pagePath), qPrintable(file));
      good = false;
    }
    const QImage source(file);
    if (source.isNull()) {
      std::fprintf(stderr, "%s: cell of %s cannot be checked\n", qPrintable(pagePath), qPrintable(file));
      good = false;
      continue;
    }
    const QImage expected = source.scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
    const double whole = difference(expected, shown, 0);
    const double lower = difference(expected, shown, rect.height() * 3 / 4);
    if (whole > 12 || lower > 12) {
      std::fprintf(stderr, "%s: %s differs from its file (mean %.1f, lower quarter %.1f)\n", qPrintable(pagePath),
                   qPrintable(file), whole, lower);
      good = false;
    }
  }
  std::printf("%s %s\n", qPrintable(QFileInfo(pagePath).fileName()), qPrintable(files.join(u' ')));
  return good;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");  // only images are read
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: check_index PAGE...\n");
    return 2;
  }
  bool good = true;
  for (int i = 1; i < argc; ++i) good = checkPage(QString::fromLocal8Bit(argv[i])) && good;
  return good ? 0 : 1;
}

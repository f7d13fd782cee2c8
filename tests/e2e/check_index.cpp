// Checks saved pages against their page index: for each page given, every cell its record lists
// must show that file's picture in the recorded rectangle (the file scaled to the rectangle,
// compared on average), so a picture read before it was complete (its lower part missing) or
// placed in another cell fails. Prints one line per page: its file name and the files of its
// cells in order, for the script to compare.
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
    const QImage source(file);
    if (source.isNull() || rect.isEmpty() || !page.rect().contains(rect)) {
      std::fprintf(stderr, "%s: cell of %s cannot be checked\n", qPrintable(pagePath), qPrintable(file));
      good = false;
      continue;
    }
    const QImage expected = source.scaled(rect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
    const QImage shown = page.copy(rect).convertToFormat(QImage::Format_RGB32);
    const double whole = difference(expected, shown, 0);
    const double lower = difference(expected, shown, rect.height() * 3 / 4);
    if (whole > 12 || lower > 12) {
      std::fprintf(stderr, "%s: %s differs from its file (mean %.1f, lower quarter %.1f)\n", qPrintable(pagePath),
                   qPrintable(file), whole, lower);
      good = false;
    }
    files << QFileInfo(file).fileName();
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

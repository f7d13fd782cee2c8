// Writes photographs for the end-to-end tests, so that they run from a fresh clone: colourful
// pictures with detail in every part, none alike, in the size and format asked for.
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cstdio>

namespace {

QImage photo(int index, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient sky(0, 0, size.width(), size.height());
  sky.setColorAt(0, QColor::fromHsv((index * 47) % 360, 160, 230));
  sky.setColorAt(1, QColor::fromHsv((index * 47 + 120) % 360, 200, 90));
  painter.fillRect(image.rect(), sky);
  // A few soft blobs at places that differ from picture to picture.
  for (int blob = 0; blob < 6; ++blob) {
    const QPointF centre(size.width() * ((index * 13 + blob * 29) % 97) / 97.0,
                         size.height() * ((index * 31 + blob * 17) % 89) / 89.0);
    const qreal radius = std::min(size.width(), size.height()) * (0.1 + 0.05 * blob);
    QRadialGradient light(centre, radius);
    light.setColorAt(0, QColor::fromHsv((index * 71 + blob * 53) % 360, 220, 255));
    light.setColorAt(1, Qt::transparent);
    painter.fillRect(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), light);
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  // No display needed: only images are painted.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  bool countRead = false, widthRead = false, heightRead = false;
  const int count = args.value(2).toInt(&countRead);
  const QSize size(args.value(3).toInt(&widthRead), args.value(4).toInt(&heightRead));
  const QString format = args.value(5);
  if (args.size() != 6 || !countRead || !widthRead || !heightRead || count < 1 || size.isEmpty() ||
      (format != QLatin1String("jpg") && format != QLatin1String("png"))) {
    std::fprintf(stderr, "usage: make_photos FOLDER COUNT WIDTH HEIGHT jpg|png\n");
    return 2;
  }
  for (int i = 1; i <= count; ++i) {
    const QString path = QStringLiteral("%1/photo%2.%3").arg(args[1]).arg(i, 3, 10, QLatin1Char('0')).arg(format);
    QImageWriter writer(path);
    writer.setQuality(90);  // for PNG: a light and quick compression
    if (!writer.write(photo(i, size))) {
      std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
      return 1;
    }
  }
  return 0;
}

// Counts the pixels of a rectangle of a saved page that are near a colour, so the end-to-end tests
// can tell a gap or a band of background from a photo. Prints "near total".
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");  // no display needed: only a file is read
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  bool read[6] = {};
  const QRect area(args.value(2).toInt(&read[0]), args.value(3).toInt(&read[1]), args.value(4).toInt(&read[2]),
                   args.value(5).toInt(&read[3]));
  const QColor colour = QColor::fromString(args.value(6));
  const int tolerance = args.value(7).toInt(&read[4]);
  if (args.size() != 8 || !read[0] || !read[1] || !read[2] || !read[3] || !read[4] || !colour.isValid() || area.isEmpty()) {
    std::fprintf(stderr, "usage: page_pixels FILE X Y WIDTH HEIGHT COLOR TOLERANCE\n");
    return 2;
  }
  const QImage page(args[1]);
  if (page.isNull() || !page.rect().contains(area)) {
    std::fprintf(stderr, "page_pixels: %s cannot be read or does not hold the rectangle\n", qPrintable(args[1]));
    return 1;
  }
  long near = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor pixel = page.pixelColor(x, y);
      if (std::abs(pixel.red() - colour.red()) <= tolerance && std::abs(pixel.green() - colour.green()) <= tolerance &&
          std::abs(pixel.blue() - colour.blue()) <= tolerance)
        ++near;
    }
  std::printf("%ld %lld\n", near, static_cast<long long>(area.width()) * area.height());
  return 0;
}

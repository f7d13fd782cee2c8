/*
 * Builds pictures with known pixels and judges decoded pictures against them within a tolerance,
 * since lossy formats and resampling shift colours. quadrantsImage, quadrantTurns and
 * expectQuadrants work as one set: the stored quarters, the colours each orientation must show
 * once upright, and the check of them. jpegWithOrientation adds the orientation tag that set
 * exercises.
 */
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <cstdlib>

QImage noiseImage(QSize size, quint32 seed) {
  QImage image(size, QImage::Format_RGB32);
  QRandomGenerator random(seed);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Alpha is forced opaque and only the low 24 random bits are kept, so one seed always gives
    // the same pixels.
    for (int x = 0; x < image.width(); ++x) line[x] = 0xff000000u | (random.generate() & 0xffffffu);
  }
  return image;
}

QImage gradientImage(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Each ramp reaches 255 at the last column or row, and max(1, …) keeps a one-pixel side from
    // dividing by zero: with width 64, x = 63 gives 255 * 63 / 63 = 255.
    for (int x = 0; x < image.width(); ++x)
      line[x] = qRgb(255 * x / std::max(1, image.width() - 1), 255 * y / std::max(1, image.height() - 1),
                     (x + y) * 255 / std::max(1, image.width() + image.height() - 2));
  }
  return image;
}

QImage quadrantsImage(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  // An odd side puts the extra column or row in the right or bottom half: width 5 gives w = 2, so
  // columns 2 to 4 are green or white.
  const int w = size.width() / 2, h = size.height() / 2;
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      image.setPixel(x, y, y < h ? (x < w ? qRgb(255, 0, 0) : qRgb(0, 255, 0)) : (x < w ? qRgb(0, 0, 255) : qRgb(255, 255, 255)));
  return image;
}

bool nearColour(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

double meanChannelDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  const QImage first = a.convertToFormat(QImage::Format_RGB32);
  const QImage second = b.convertToFormat(QImage::Format_RGB32);
  double sum = 0;
  for (int y = 0; y < first.height(); ++y) {
    const auto* p = reinterpret_cast<const QRgb*>(first.constScanLine(y));
    const auto* q = reinterpret_cast<const QRgb*>(second.constScanLine(y));
    for (int x = 0; x < first.width(); ++x)
      sum += std::abs(qRed(p[x]) - qRed(q[x])) + std::abs(qGreen(p[x]) - qGreen(q[x])) +
             std::abs(qBlue(p[x]) - qBlue(q[x]));
  }
  // The qint64 product keeps large pictures from overflowing int, and max(1, …) makes two empty
  // pictures of equal size give 0.
  return sum / (3.0 * std::max<qint64>(1, qint64(first.width()) * first.height()));
}

bool isFilledWith(const QImage& image, QRgb colour) {
  const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (int x = 0; x < pixels.width(); ++x)
      if ((line[x] & 0xffffffu) != (colour & 0xffffffu)) return false;
  }
  return true;
}

QByteArray jpegWithOrientation(const QByteArray& jpeg, int orientation) {
  // A TIFF header naming little-endian order with its first IFD at offset 8. The entry is then
  // written as 16-bit values, low byte first: entry count, tag, type SHORT, value count, the
  // orientation and a zero next-IFD offset.
  QByteArray tiff("II*\0\x08\0\0\0", 8);
  const quint16 entry[] = {1, 0x0112, 3, 1, 0, quint16(orientation), 0, 0, 0};
  for (quint16 value : entry) tiff.append(char(value & 0xff)).append(char(value >> 8));
  const QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
  // A JPEG segment length counts its own two bytes but not the marker, high byte first: 6 + 26 =
  // 32 bytes of payload give 34.
  const quint16 length = quint16(app1.size() + 2);
  return jpeg.left(2) + QByteArray("\xff\xe1", 2) + char(length >> 8) + char(length & 0xff) + app1 + jpeg.mid(2);
}

std::vector<QuadrantTurn> quadrantTurns(std::initializer_list<int> orientations) {
  constexpr QRgb R = 0xffff0000, G = 0xff00ff00, B = 0xff0000ff, W = 0xffffffff;
  const QuadrantTurn all[] = {{"Upright", 1, R, G, B, W},
                              {"MirroredLeftToRight", 2, G, R, W, B},
                              {"NeedsAHalfTurn", 3, W, B, G, R},
                              {"MirroredTopToBottom", 4, B, W, R, G},
                              {"Transposed", 5, R, B, G, W},
                              {"NeedsAQuarterTurnClockwise", 6, B, R, W, G},
                              {"Transversed", 7, W, G, B, R},
                              {"NeedsAQuarterTurnAnticlockwise", 8, G, W, R, B}};
  std::vector<QuadrantTurn> rows;
  // Orientations must lie from 1 to 8. Each row turns or mirrors the stored red, green / blue,
  // white quarters, so orientation 6 shows blue, red / white, green.
  for (int orientation : orientations) rows.push_back(all[orientation - 1]);
  return rows;
}

void expectQuadrants(const QImage& p, const QuadrantTurn& turn, int tolerance) {
  const int w = p.width(), h = p.height();
  EXPECT_TRUE(nearColour(p.pixel(w / 4, h / 4), turn.topLeft, tolerance)) << turn.name << ": top left";
  EXPECT_TRUE(nearColour(p.pixel(3 * w / 4, h / 4), turn.topRight, tolerance)) << turn.name << ": top right";
  EXPECT_TRUE(nearColour(p.pixel(w / 4, 3 * h / 4), turn.bottomLeft, tolerance)) << turn.name << ": bottom left";
  EXPECT_TRUE(nearColour(p.pixel(3 * w / 4, 3 * h / 4), turn.bottomRight, tolerance)) << turn.name << ": bottom right";
}

namespace {
constexpr QRgb kSubjectGround = 0xff808080;
}  // namespace

QImage subjectOnGrey(QSize size, QRect subject, QRgb one, QRgb other) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(kSubjectGround);
  for (int y = subject.top(); y <= subject.bottom(); ++y)
    for (int x = subject.left(); x <= subject.right(); ++x)
      image.setPixel(x, y, ((x - subject.left()) / 8 + (y - subject.top()) / 8) % 2 ? other : one);
  return image;
}

QRect subjectBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (!nearColour(image.pixel(x, y), kSubjectGround, 24)) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

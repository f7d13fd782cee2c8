#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QRect>
#include <QSize>

#include <initializer_list>
#include <vector>

// Pictures with known pixels for tests that write and read image files.

// Every pixel a different pseudo-random colour (fixed by seed): a lossless format must give each
// one back, and a lossy one must spend many bytes on it.
QImage noiseImage(QSize size, quint32 seed = 1);

// Smooth colour ramps, which a lossy format keeps close to the original.
QImage gradientImage(QSize size);

// Stored red, green over blue, white: where each quarter lands shows any turn or mirroring.
QImage quadrantsImage(QSize size);

// An orientation (as EXIF numbers them) and the colour each quarter of quadrantsImage must show
// once the picture stands upright.
struct QuadrantTurn {
  const char* name;
  int orientation;
  QRgb topLeft, topRight, bottomLeft, bottomRight;
};

// The rows for these orientations, named (Upright, MirroredLeftToRight, NeedsAHalfTurn, ...).
std::vector<QuadrantTurn> quadrantTurns(std::initializer_list<int> orientations);

// Checks the middle of each quarter of a picture standing upright against the turn's colours.
void expectQuadrants(const QImage& upright, const QuadrantTurn& turn, int tolerance);

// Mean over all pixels and channels of |a - b|, or -1 when the sizes differ.
double meanChannelDifference(const QImage& a, const QImage& b);

// Whether no channel (alpha ignored) differs by more than tolerance.
bool nearColour(QRgb a, QRgb b, int tolerance);

// Whether every pixel has this colour (alpha ignored).
bool isFilledWith(const QImage& image, QRgb colour);

// A JPEG file with an APP1 Exif block holding only the Orientation tag (little-endian TIFF).
QByteArray jpegWithOrientation(const QByteArray& jpeg, int orientation);

// A flat grey picture with a subject in `subject`: squares of 8 pixels in two colours, so it
// has edges as well as colour. The colours are far from the grey.
QImage subjectOnGrey(QSize size, QRect subject, QRgb one, QRgb other);

// The smallest rectangle holding every pixel of the image clearly unlike subjectOnGrey's grey;
// empty where there is none.
QRect subjectBounds(const QImage& image);

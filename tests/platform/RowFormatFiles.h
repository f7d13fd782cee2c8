#pragma once

#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>

#include <functional>

// PNG and TIFF files of the kinds the row-by-row decoders read, written at test time through
// libpng and libtiff themselves, from pictures given a row at a time, so that a file many times
// larger than memory holds costs nothing to describe.

// Row y of the picture, width pixels of non-premultiplied ARGB.
using RowSource = std::function<void(int y, QRgb* row)>;

// The rows of an image.
RowSource rowsOf(const QImage& image);

struct PngKind {
  enum class Layout { Grey, GreyAlpha, Rgb, Rgba, Palette };
  Layout layout = Layout::Rgb;
  int depth = 8;              // bits a sample: 1, 2, 4, 8 or 16 (a palette index: 1 to 8)
  bool interlaced = false;
  bool transparentColour = false;  // a tRNS chunk: for grey or RGB, the colour of pixel (0, 0); for a palette, alphas
  QByteArray icc = {};             // an iCCP profile
  double gamma = 0;                // a gAMA chunk, when above 0
};

// Writes the picture as a PNG of that kind; false when libpng refuses. Samples below 16 bits are
// the picture's, scaled; 16-bit ones have a low byte that varies across the picture. Palette
// entries are the picture's colours reduced to 3-3-2 bits, with their alphas.
bool writePng(const QString& path, QSize size, const RowSource& rows, const PngKind& kind, int compression = 6);

struct TiffKind {
  enum class Layout { MinIsBlack, MinIsWhite, Rgb, Rgba, Palette };
  Layout layout = Layout::Rgb;
  int depth = 8;  // bits a sample: 1, 8 or 16
  int orientation = 1;
  int compression = 5;      // COMPRESSION_LZW; 4 is CCITT group 4 (1 bit), 8 deflate, 7 JPEG
  QSize tile = {};          // tiles of this size, else strips
  int rowsPerStrip = 0;     // 0: libtiff's choice
  bool separatePlanes = false;
  bool directoryFirst = false;  // the directory before the pixels, so a cut file still has it
};

// Writes the picture as a TIFF of that kind; false when libtiff refuses.
bool writeTiff(const QString& path, QSize size, const RowSource& rows, const TiffKind& kind);

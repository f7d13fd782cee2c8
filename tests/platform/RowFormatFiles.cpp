/*
 * Writes PNG and TIFF test files through libpng and libtiff from a RowSource that hands over one
 * ARGB row at a time, so the picture never exists whole in memory. Each row becomes samples for
 * the layout (grey, grey with alpha, palette index, RGB or RGBA), scaled to the bit depth, and is
 * packed most significant bit first; PackedRows skips repacking when a row repeats the one before.
 * writePng sets header, palette, transparency, profile and gamma, then feeds every row to each
 * interlace pass. writeTiff sets the tags, optionally writes the directory first, then encodes
 * strips or tiles plane by plane.
 */
#include "RowFormatFiles.h"

#include <QFile>
#include <QtEndian>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <png.h>
#include <tiffio.h>

namespace {

// The low byte of a 16-bit sample, different from pixel to pixel, so that rounding to 8 bits
// matters.
quint16 wide(int value, int x, int y) { return quint16(value << 8 | ((x * 7 + y * 13) & 0xff)); }

// The index of a colour in the 3-3-2 palette, and that palette with alphas stepping down.
int paletteIndex(QRgb colour) { return (qRed(colour) & 0xe0) | (qGreen(colour) & 0xe0) >> 3 | qBlue(colour) >> 6; }
// Spreads the index bits back out: top three to red, next three to green, low two to blue; index
// 0xff gives white with alpha 255 - 3 × 60 = 75.
QRgb paletteColour(int index) {
  return qRgba((index & 0xe0) * 255 / 0xe0, (index & 0x1c) * 255 / 0x1c, (index & 0x3) * 255 / 3, 255 - (index % 4) * 60);
}

// Samples per pixel; a palette pixel has one, its index.
int channels(PngKind::Layout layout) {
  switch (layout) {
    case PngKind::Layout::Grey:
    case PngKind::Layout::Palette: return 1;
    case PngKind::Layout::GreyAlpha: return 2;
    case PngKind::Layout::Rgb: return 3;
    case PngKind::Layout::Rgba: return 4;
  }
  // Reached only with a value outside the enumeration.
  return 0;
}

// One sample of a pixel for a layout: grey is the picture's grey, a palette sample its index.
int sample(QRgb pixel, int channel, PngKind::Layout layout) {
  switch (layout) {
    case PngKind::Layout::Grey: return qGray(pixel);
    case PngKind::Layout::GreyAlpha: return channel == 0 ? qGray(pixel) : qAlpha(pixel);
    case PngKind::Layout::Palette: return paletteIndex(pixel);
    // Serves Rgb and Rgba; channel 3 is alpha.
    default: return channel == 0 ? qRed(pixel) : channel == 1 ? qGreen(pixel) : channel == 2 ? qBlue(pixel) : qAlpha(pixel);
  }
}

// Samples of depth bits packed from the most significant bit down, as both formats store them;
// 16-bit ones big-endian, as PNG stores them, or in the machine's order, as libtiff takes them.
void pack(std::vector<int>& samples, int depth, unsigned char* into, bool wideInMachineOrder = false) {
  if (depth == 16) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
      const auto value = quint16(samples[i]);
      if (wideInMachineOrder) std::memcpy(into + 2 * i, &value, 2);
      else qToBigEndian(value, into + 2 * i);
    }
    return;
  }
  // Bytes are cleared because samples are ORed in; the count rounds up, so five 2-bit samples take
  // two bytes. Each sample must already fit in depth bits.
  std::fill(into, into + (samples.size() * std::size_t(depth) + 7) / 8, 0);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const std::size_t bit = i * std::size_t(depth);
    // Shifts the sample to its bit offset: depth 2, i = 1 lands at shift 8 - 2 - 2 = 4.
    into[bit / 8] |= (unsigned char)(samples[i] << (8 - depth - int(bit % 8)));
  }
}

// A row as samples of depth bits: 8-bit values scaled down, or widened to 16.
std::vector<int> samplesOf(const std::vector<QRgb>& row, int y, int count, PngKind::Layout layout, int depth) {
  std::vector<int> samples;
  for (int x = 0; x < int(row.size()); ++x)
    for (int c = 0; c < count; ++c) {
      const int value = sample(row[std::size_t(x)], c, layout);
      // Keeps the top depth bits of the 3-3-2 index; depth 4 keeps red's three bits and green's
      // top one.
      if (layout == PngKind::Layout::Palette) samples.push_back(value >> (8 - depth));
      else samples.push_back(depth == 16 ? wide(value, x, y) : value >> (8 - depth));
    }
  return samples;
}

// Packing rows is the slow part of writing a large picture: a row like the one before (stripes, a
// flat colour) is packed once. 16-bit samples vary with the row, so those are always packed.
class PackedRows {
 public:
  template <typename Pack>
  const std::vector<unsigned char>& of(const std::vector<QRgb>& row, int depth, Pack pack) {
    // Repacks for 16 bits or a changed row; the first non-empty row always packs because last_
    // starts empty.
    if (depth == 16 || row.size() != last_.size() || std::memcmp(row.data(), last_.data(), row.size() * sizeof(QRgb)) != 0) {
      last_ = row;
      bytes_ = pack();
    }
    // The reference holds until the next call to of.
    return bytes_;
  }

 private:
  std::vector<QRgb> last_;
  std::vector<unsigned char> bytes_;
};

struct FileClose {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

RowSource rowsOf(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  // The lambda holds the converted non-premultiplied image, so the source outlives the caller's
  // image; y must lie within it.
  return [argb](int y, QRgb* row) { std::copy_n(reinterpret_cast<const QRgb*>(argb.constScanLine(y)), argb.width(), row); };
}

bool writePng(const QString& path, QSize size, const RowSource& rows, const PngKind& kind, int compression) {
  // The unique_ptr closes the file on every return, the libpng error path included.
  const std::unique_ptr<std::FILE, FileClose> file(std::fopen(QFile::encodeName(path).constData(), "wb"));
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!file || !info) return false;
  const int count = channels(kind.layout);
  std::vector<QRgb> row(std::size_t(size.width()));
  PackedRows packed;
  // Indexed by Layout's enumerator order, Grey, GreyAlpha, Rgb, Rgba, Palette; the two must stay
  // in step.
  const int types[] = {PNG_COLOR_TYPE_GRAY, PNG_COLOR_TYPE_GRAY_ALPHA, PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_RGB_ALPHA,
                       PNG_COLOR_TYPE_PALETTE};
  // libpng jumps back here on any error, and the write is reported as refused.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_compression_level(png, compression);
  png_set_IHDR(png, info, png_uint_32(size.width()), png_uint_32(size.height()), kind.depth, types[int(kind.layout)],
               kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[256];
  png_byte alphas[256];
  if (kind.layout == PngKind::Layout::Palette) {
    // 2 to the depth entries: 16 for depth 4.
    const int entries = 1 << kind.depth;
    for (int i = 0; i < entries; ++i) {
      // Entry i takes the colour of i shifted back to 8 bits, undoing samplesOf's shift, so each
      // stored index shows the colour it was cut from.
      const QRgb colour = paletteColour(i << (8 - kind.depth));
      palette[i] = {png_byte(qRed(colour)), png_byte(qGreen(colour)), png_byte(qBlue(colour))};
      alphas[i] = png_byte(qAlpha(colour));
    }
    png_set_PLTE(png, info, palette, entries);
    // Without transparentColour the palette has no tRNS and is opaque.
    if (kind.transparentColour) png_set_tRNS(png, info, alphas, entries, nullptr);
  } else if (kind.transparentColour) {
    // The transparent colour is pixel (0, 0) at the file's depth; at 16 bits its low byte is
    // wide's 0 for that pixel.
    rows(0, row.data());
    const std::vector<int> first = samplesOf({row[0]}, 0, count, kind.layout, kind.depth);
    png_color_16 colour{};
    colour.gray = png_uint_16(first[0]);
    colour.red = png_uint_16(first[0]);
    // Grey gives one sample, so only RGB sets green and blue; gray and red both take the first.
    if (first.size() >= 3) colour.green = png_uint_16(first[1]), colour.blue = png_uint_16(first[2]);
    png_set_tRNS(png, info, nullptr, 0, &colour);
  }
  if (!kind.icc.isEmpty())
    png_set_iCCP(png, info, "test", PNG_COMPRESSION_TYPE_BASE, reinterpret_cast<png_const_bytep>(kind.icc.constData()),
                 png_uint_32(kind.icc.size()));
  if (kind.gamma > 0) png_set_gAMA(png, info, kind.gamma);
  png_write_info(png, info);
  // 7 passes for Adam7, else 1; each pass is given every row and libpng takes the pixels that pass
  // needs.
  const int passes = png_set_interlace_handling(png);
  for (int pass = 0; pass < passes; ++pass)
    for (int y = 0; y < size.height(); ++y) {
      rows(y, row.data());
      png_write_row(png, packed
                             .of(row, kind.depth,
                                 [&] {
                                   std::vector<int> samples = samplesOf(row, y, count, kind.layout, kind.depth);
                                   // Two bytes per sample plus one is enough for 16 bits and more
                                   // than enough below.
                                   std::vector<unsigned char> bytes(samples.size() * 2 + 1);
                                   pack(samples, kind.depth, bytes.data());
                                   return bytes;
                                 })
                             .data());
    }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

namespace {

struct TiffClose {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

// Both grey TIFF layouts take grey samples; MinIsWhite is inverted later in block.
PngKind::Layout sampleLayout(TiffKind::Layout layout) {
  switch (layout) {
    case TiffKind::Layout::Rgb: return PngKind::Layout::Rgb;
    case TiffKind::Layout::Rgba: return PngKind::Layout::Rgba;
    case TiffKind::Layout::Palette: return PngKind::Layout::Palette;
    default: return PngKind::Layout::Grey;
  }
}

// The rows of one strip or tile (or of one plane of it), packed as the file stores them.
std::vector<unsigned char> block(const RowSource& rows, QSize size, QRect area, const TiffKind& kind, int plane, PackedRows& packed) {
  const PngKind::Layout layout = sampleLayout(kind.layout);
  // With separate planes each block holds one sample per pixel.
  const int count = kind.separatePlanes ? 1 : channels(layout);
  // Rows start on whole bytes: 32 pixels of 1 bit take 4.
  const std::size_t rowBytes = (std::size_t(area.width()) * std::size_t(count * kind.depth) + 7) / 8;
  // Zeroed so rows of a tile hanging past the picture's bottom stay 0.
  std::vector<unsigned char> bytes(rowBytes * std::size_t(area.height()), 0);
  std::vector<QRgb> row(std::size_t(size.width()));
  for (int y = area.top(); y <= area.bottom() && y < size.height(); ++y) {
    rows(y, row.data());
    // Zero-padded where a tile reaches past the right edge; the copy count is clipped to the
    // picture.
    std::vector<QRgb> part(std::size_t(area.width()), 0);
    std::copy_n(row.begin() + area.left(), std::min(area.width(), size.width() - area.left()), part.begin());
    const std::vector<unsigned char>& packedRow = packed.of(part, kind.depth, [&] {
      std::vector<int> samples = samplesOf(part, y, channels(layout), layout, kind.depth);
      if (kind.separatePlanes) {
        std::vector<int> one;
        // Keeps every channel-count-th sample from plane: RGB plane 1 takes the greens.
        for (std::size_t i = std::size_t(plane); i < samples.size(); i += std::size_t(channels(layout))) one.push_back(samples[i]);
        samples = one;
      }
      if (kind.layout == TiffKind::Layout::MinIsWhite)
        for (int& s : samples) s = (1 << kind.depth) - 1 - s;
      std::vector<unsigned char> packedBytes(rowBytes * 2 + 1);
      pack(samples, kind.depth, packedBytes.data(), true);
      return packedBytes;
    });
    std::copy_n(packedRow.begin(), rowBytes, bytes.begin() + std::ptrdiff_t(rowBytes * std::size_t(y - area.top())));
  }
  return bytes;
}

}  // namespace

bool writeTiff(const QString& path, QSize size, const RowSource& rows, const TiffKind& kind) {
  const std::unique_ptr<TIFF, TiffClose> tiff(TIFFOpen(QFile::encodeName(path).constData(), "w"));
  if (!tiff) return false;
  TIFF* t = tiff.get();
  const PngKind::Layout layout = sampleLayout(kind.layout);
  const int samples = channels(layout);
  TIFFSetField(t, TIFFTAG_IMAGEWIDTH, uint32_t(size.width()));
  TIFFSetField(t, TIFFTAG_IMAGELENGTH, uint32_t(size.height()));
  TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, uint16_t(kind.depth));
  TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, uint16_t(samples));
  TIFFSetField(t, TIFFTAG_COMPRESSION, uint16_t(kind.compression));
  TIFFSetField(t, TIFFTAG_ORIENTATION, uint16_t(kind.orientation));
  TIFFSetField(t, TIFFTAG_PLANARCONFIG, uint16_t(kind.separatePlanes ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG));
  // Indexed in TiffKind::Layout order; Rgb and Rgba are both RGB, the alpha declared by
  // ExtraSamples.
  const uint16_t photometric[] = {PHOTOMETRIC_MINISBLACK, PHOTOMETRIC_MINISWHITE, PHOTOMETRIC_RGB, PHOTOMETRIC_RGB,
                                  PHOTOMETRIC_PALETTE};
  TIFFSetField(t, TIFFTAG_PHOTOMETRIC, photometric[int(kind.layout)]);
  if (kind.layout == TiffKind::Layout::Rgba) {
    // Unassociated alpha: not premultiplied, as RowSource rows are.
    const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
    TIFFSetField(t, TIFFTAG_EXTRASAMPLES, uint16_t(1), &extra);
  }
  std::vector<uint16_t> red(256), green(256), blue(256);
  if (kind.layout == TiffKind::Layout::Palette) {
    for (int i = 0; i < 256; ++i) {
      const QRgb colour = paletteColour(i);
      // × 257 maps 0–255 onto 0–65535 exactly: 255 × 257 = 65535.
      red[std::size_t(i)] = uint16_t(qRed(colour) * 257);
      green[std::size_t(i)] = uint16_t(qGreen(colour) * 257);
      blue[std::size_t(i)] = uint16_t(qBlue(colour) * 257);
    }
    TIFFSetField(t, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
  }
  if (kind.compression == COMPRESSION_JPEG) {
    // JPEG data is stored as YCbCr; JPEGCOLORMODE_RGB has libtiff convert the RGB rows it is
    // given.
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_YCBCR);
    TIFFSetField(t, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
  }
  const bool tiled = kind.tile.isValid();
  if (tiled) {
    TIFFSetField(t, TIFFTAG_TILEWIDTH, uint32_t(kind.tile.width()));
    TIFFSetField(t, TIFFTAG_TILELENGTH, uint32_t(kind.tile.height()));
  } else {
    // 0 leaves the strip height to TIFFDefaultStripSize.
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, kind.rowsPerStrip > 0 ? uint32_t(kind.rowsPerStrip) : TIFFDefaultStripSize(t, 0));
  }
  if (kind.directoryFirst) {
    // The directory goes out before any pixels with strip offsets deferred; TIFFSetDirectory
    // reopens it for writing, and TIFFForceStrileArrayWriting fills the offsets at the end.
    TIFFDeferStrileArrayWriting(t);
    TIFFWriteCheck(t, tiled, "directoryFirst");
    TIFFWriteDirectory(t);
    TIFFSetDirectory(t, 0);
  }
  const int planes = kind.separatePlanes ? samples : 1;
  uint32_t rowsPerStrip = 0;
  // Reads back the strip height actually in force, libtiff's default included.
  TIFFGetFieldDefaulted(t, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
  const QSize step = tiled ? kind.tile : QSize(size.width(), int(std::min<uint32_t>(rowsPerStrip, uint32_t(size.height()))));
  // Strips or tiles are numbered on through every plane, as separate planes store one after
  // another.
  uint32_t index = 0;
  for (int plane = 0; plane < planes; ++plane) {
    // A fresh cache per plane, since of compares pixels only and would hand one plane's bytes to
    // the next.
    PackedRows packed;
    for (int top = 0; top < size.height(); top += step.height())
      for (int left = 0; left < size.width(); left += step.width(), ++index) {
        // The last strip may be shorter; tiles keep full height, padded with zeros.
        const int height = tiled ? step.height() : std::min(step.height(), size.height() - top);
        std::vector<unsigned char> bytes = block(rows, size, QRect(left, top, step.width(), height), kind, plane, packed);
        const tmsize_t written = tiled ? TIFFWriteEncodedTile(t, index, bytes.data(), tmsize_t(bytes.size()))
                                       : TIFFWriteEncodedStrip(t, index, bytes.data(), tmsize_t(bytes.size()));
        if (written < 0) return false;
      }
  }
  return (kind.directoryFirst ? TIFFForceStrileArrayWriting(t) : TIFFWriteDirectory(t)) != 0;
}

#include "platform/PngDecoder.h"

#include "platform/DecodeLimits.h"
#include "platform/DescriptorReader.h"
#include "platform/InputFile.h"
#include "platform/ReasonTexts.h"
#include "platform/StreamedPicture.h"

#include <QColorSpace>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include <png.h>

namespace png_decoder {

namespace {

LoadResult failure(const QString& reason) { return {{}, reason, {}}; }

// Deflate codes 258 bytes in 2 bits at best: no PNG holds more than 1032 bytes of rows per byte.
constexpr std::int64_t kBestDeflateRatio = 1032;

// Rows decoded before they are converted: up to 16, fewer for a very wide picture.
constexpr std::int64_t kBandBytes = 4 * 1024 * 1024;

// What the read callback and libpng's error handler leave for the decoder to report.
struct Reading {
  DescriptorReader file;
  bool endedEarly = false;
  char message[256] = "";

  QString problem() const {
    if (file.readError != 0) return reason_texts::system(file.readError);
    if (endedEarly) return reason_texts::endsEarly(QStringLiteral("PNG"));
    return reason_texts::damagedFile(QStringLiteral("PNG"), QString::fromUtf8(message));
  }
};

Reading& readingOf(png_structp png) { return *static_cast<Reading*>(png_get_io_ptr(png)); }

void readData(png_structp png, png_bytep into, size_t count) {
  Reading& reading = readingOf(png);
  if (reading.file.read(into, count) == count) return;
  reading.endedEarly = reading.file.readError == 0;
  png_error(png, "the file ends early");
}

void onError(png_structp png, png_const_charp message) {
  Reading& reading = readingOf(png);
  std::snprintf(reading.message, sizeof reading.message, "%s", message);
  png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// libpng reports errors by longjmp: these wrappers hold no object with a destructor, so nothing
// is skipped when it jumps back into them.
bool readInfo(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  return true;
}

bool updateInfo(png_structp png, png_infop info) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_update_info(png, info);
  return true;
}

// Whether the chunks after the rows, up to IEND, are whole and sound.
bool readEnd(png_structp png) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_end(png, nullptr);
  return true;
}

// The rows read before libpng failed, if it did.
int readRows(png_structp png, png_bytep* rows, int count) {
  volatile int done = 0;
  if (setjmp(png_jmpbuf(png))) return done;
  while (done < count) {
    png_read_row(png, rows[done], nullptr);
    done = done + 1;
  }
  return done;
}

struct ReadStruct {
  png_structp png = nullptr;
  png_infop info = nullptr;
  ~ReadStruct() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

// What the file says its colours are, in the order a viewer honours them; invalid for sRGB.
QColorSpace colourSpaceOf(png_structp png, png_infop info) {
  if (png_get_valid(png, info, PNG_INFO_iCCP)) {
    png_charp name = nullptr;
    int compression = 0;
    png_bytep profile = nullptr;
    png_uint_32 length = 0;
    png_get_iCCP(png, info, &name, &compression, &profile, &length);
    const QColorSpace space = QColorSpace::fromIccProfile(QByteArray(reinterpret_cast<const char*>(profile), qsizetype(length)));
    if (space.isValid()) return space;
  }
  if (png_get_valid(png, info, PNG_INFO_sRGB)) return {};
  double gamma = 0;
  if (!png_get_gAMA(png, info, &gamma) || gamma <= 0) return {};
  const auto transfer = QColorSpace::TransferFunction::Gamma;
  double white[2], red[2], green[2], blue[2];
  if (png_get_cHRM(png, info, &white[0], &white[1], &red[0], &red[1], &green[0], &green[1], &blue[0], &blue[1])) {
    const QColorSpace space({white[0], white[1]}, {red[0], red[1]}, {green[0], green[1]}, {blue[0], blue[1]}, transfer,
                            float(1.0 / gamma));
    if (space.isValid()) return space;
  }
  return QColorSpace(QColorSpace::Primaries::SRgb, transfer, float(1.0 / gamma));
}

// After the header: how the rows come out (8 or 16 bits a channel, RGB with or without alpha,
// as Qt's reader gives them), and the budget the picture is judged by.
struct Layout {
  QSize size;
  QImage::Format format;
  int passes;  // 7 for an interlaced file, else 1
};

Layout setUpRows(png_structp png, png_infop info) {
  png_uint_32 width = 0, height = 0;
  int depth = 0, colourType = 0;
  png_get_IHDR(png, info, &width, &height, &depth, &colourType, nullptr, nullptr, nullptr);
  const bool alpha = (colourType & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
  const bool wide = depth == 16;
  png_set_expand(png);  // palette to RGB, grey below 8 bits to 8, a transparent colour to alpha
  png_set_gray_to_rgb(png);
  if (!alpha) png_set_filler(png, wide ? 0xffff : 0xff, PNG_FILLER_AFTER);
  if (wide && QSysInfo::ByteOrder == QSysInfo::LittleEndian) png_set_swap(png);
  const int passes = png_set_interlace_handling(png);
  const QImage::Format format = wide ? (alpha ? QImage::Format_RGBA64 : QImage::Format_RGBX64)
                                     : (alpha ? QImage::Format_RGBA8888 : QImage::Format_RGBX8888);
  return {QSize(int(width), int(height)), format, passes};
}

// What a PNG's header declares: its size, and the bytes of its filtered rows before compression.
struct Declared {
  std::int64_t width, height, filteredBytes;
};

// Read from the header itself, since libpng reads every chunk up to the rows before it tells;
// none when the header is not where it belongs, which libpng then reports.
std::optional<Declared> declaredBy(const InputFile& file) {
  DescriptorReader reader{file.descriptor(), file.size(), 8};
  unsigned char header[18];  // length, type, width, height, bit depth, colour type
  if (reader.read(header, sizeof header) != sizeof header || std::memcmp(header + 4, "IHDR", 4) != 0 || header[17] > 6)
    return std::nullopt;
  const int channels[] = {1, 0, 3, 1, 2, 0, 4};  // by colour type
  const std::int64_t width = qFromBigEndian<quint32>(header + 8), height = qFromBigEndian<quint32>(header + 12);
  const std::int64_t rowBytes = (width * channels[header[17]] * header[16] + 7) / 8;
  // Two sides of up to 2^32 can declare more bytes than a 64-bit count holds: such a file is
  // beyond every budget, so the count stops at the largest.
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  const std::int64_t filtered = height > 0 && 1 + rowBytes > kMost / height ? kMost : height * (1 + rowBytes);
  return Declared{width, height, filtered};
}

}  // namespace

LoadResult decode(const InputFile& file, DrawArea area, const std::optional<DrawnAs>& drawnAs) {
  Reading reading{.file = {file.descriptor(), file.size()}};
  ReadStruct read;
  read.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, onError, onWarning);
  if (read.png) read.info = png_create_info_struct(read.png);
  if (!read.info) return failure(reason_texts::outOfMemoryDecoding());
  png_set_read_fn(read.png, &reading, readData);
  // The budgets below decide what is too large, not libpng's default of a million a side.
  png_set_user_limits(read.png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
  // As Qt's reader: files whose zlib window is declared too small still read.
  png_set_option(read.png, PNG_MAXIMUM_INFLATE_WINDOW, PNG_OPTION_ON);
  if (const std::optional<Declared> declared = declaredBy(file)) {
    if (decode_limits::exceedsStreamedBudget(declared->width, declared->height))
      return failure(reason_texts::tooLarge(declared->width, declared->height));
    if (declared->filteredBytes > kBestDeflateRatio * file.size())
      return failure(reason_texts::tooLargeForItsData(declared->width, declared->height));
  }
  if (!readInfo(read.png, read.info)) return failure(reading.problem());
  const QColorSpace colours = colourSpaceOf(read.png, read.info);
  const Layout layout = setUpRows(read.png, read.info);
  if (!updateInfo(read.png, read.info)) return failure(reading.problem());

  const int bytesPerPixel = QImage::toPixelFormat(layout.format).bitsPerPixel() / 8;
  const bool interlaced = layout.passes > 1;
  const QSize reduced = streamedSize(layout.size, area, drawnAs);
  if (interlaced && decode_limits::exceedsWholeDecodeBudget(layout.size, bytesPerPixel))
    return failure(decode_limits::wholeDecodeTooLargeReason(layout.size));
  if (!reduced.isValid() && decode_limits::exceedsBudget(layout.size)) return failure(decode_limits::tooLargeReason(layout.size));

  StreamedPicture picture(layout.size, layout.format, colours, 1, reduced, drawnAs);
  // Interlaced rows are complete only after the last pass: the band is then the whole picture.
  const int bandRows = interlaced ? layout.size.height()
                                         : int(std::clamp<std::int64_t>(kBandBytes / (std::int64_t(layout.size.width()) * bytesPerPixel), 1, 16));
  QImage band(layout.size.width(), bandRows, layout.format);
  if (band.isNull() || picture.isNull()) return failure(reason_texts::outOfMemoryDecoding());
  std::vector<png_bytep> rows(static_cast<std::size_t>(bandRows));
  for (int y = 0; y < bandRows; ++y) rows[std::size_t(y)] = band.scanLine(y);

  // A file damaged anywhere, or cut short, is refused with the reason, as every reader of PNG
  // files refuses it: its data is checked by CRCs and a checksum, so nothing read from it past a
  // failed check can be trusted.
  bool complete = true;
  if (interlaced) {
    for (int pass = 0; pass < layout.passes && complete; ++pass)
      complete = readRows(read.png, rows.data(), bandRows) == bandRows;
    if (complete) picture.add(band, bandRows);
  } else {
    while (complete && picture.rowsGiven() < layout.size.height()) {
      const int wanted = std::min(bandRows, layout.size.height() - picture.rowsGiven());
      const int got = readRows(read.png, rows.data(), wanted);
      picture.add(band, got);
      complete = got == wanted;
    }
  }
  if (!complete || !readEnd(read.png)) return failure(reading.problem());
  LoadResult result{{picture.upright(), layout.size}, {}, {}};
  if (result.picture.isNull()) return failure(reason_texts::outOfMemoryDecoding());
  return result;
}

}  // namespace png_decoder

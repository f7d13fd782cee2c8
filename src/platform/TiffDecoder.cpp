/*
 * Decodes the first page of a TIFF through libtiff, reading the file through callbacks over a
 * DescriptorReader held in a Reading, which also keeps what libtiff's error handler reports.
 * decode opens the file with a cap on single allocations, reads the declared size and orientation,
 * and refuses oversized or empty pictures before any row is read. It then sets up libtiff's RGBA
 * conversion and picks one of three readers: whole picture, tiles or scanlines. Each reader hands
 * converted bands of rows, in stored order, to a StreamedPicture, whose upright() gives the
 * result. When reading stops short, Reading::problem() turns what the callbacks recorded into the
 * reason.
 */
#include "platform/TiffDecoder.h"

#include "platform/DecodeLimits.h"
#include "platform/DescriptorReader.h"
#include "platform/InputFile.h"
#include "platform/Orientation.h"
#include "platform/ReasonTexts.h"
#include "platform/StreamedPicture.h"

#include <QColorSpace>
#include <QtEndian>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <vector>

#include <tiffio.h>

namespace tiff_decoder {

namespace {

// A refusal: an empty picture, with the reason as the second member.
LoadResult failure(const QString& reason) { return {{}, reason, {}}; }

// Rows converted before they are handed on: up to 16, fewer for a very wide picture.
constexpr std::int64_t kBandBytes = 4 * 1024 * 1024;

// The most libtiff may allocate at once (a strip or tile buffer, a table): a file declaring more
// is damaged or hostile.
constexpr tmsize_t kLargestAllocation = 512 * 1024 * 1024;

// What the read callbacks and libtiff's error handler leave for the decoder to report.
struct Reading {
  // Its reads set readError; the seek and size callbacks use its position and size.
  DescriptorReader file;
  // Set when a read returns fewer bytes than asked without a system error, meaning the file ends
  // before the data it declares.
  bool endedEarly = false;
  // The last error libtiff reported; each new one overwrites the one before.
  QString message = {};

  // The most specific cause comes first: a system read error, then an early end, then libtiff's
  // own message.
  QString problem() const {
    if (file.readError != 0) return reason_texts::system(file.readError);
    if (endedEarly) return reason_texts::endsEarly(QStringLiteral("TIFF"));
    return reason_texts::damagedFile(QStringLiteral("TIFF"), message);
  }
};

// The handle libtiff passes to each callback is the Reading given to TIFFClientOpenExt.
Reading& readingOf(thandle_t handle) { return *static_cast<Reading*>(handle); }

// libtiff sees only a short count, so the flag is what lets problem() tell a truncated file from a
// failing read.
tmsize_t readProc(thandle_t handle, void* into, tmsize_t size) {
  Reading& reading = readingOf(handle);
  const std::size_t got = reading.file.read(into, std::size_t(size));
  if (got < std::size_t(size) && reading.file.readError == 0) reading.endedEarly = true;
  return tmsize_t(got);
}

// This only records the position, and the next read starts there. For example, SEEK_CUR with
// offset 8 at position 100 gives 108.
toff_t seekProc(thandle_t handle, toff_t offset, int whence) {
  DescriptorReader& file = readingOf(handle).file;
  const std::int64_t from = whence == SEEK_CUR ? file.position : whence == SEEK_END ? file.size : 0;
  file.position = from + std::int64_t(offset);
  return toff_t(file.position);
}

toff_t sizeProc(thandle_t handle) { return toff_t(readingOf(handle).file.size); }
// The file is read-only, so writes fail with -1. Closing leaves the descriptor open, and mapping
// reports failure, so every read goes through readProc.
tmsize_t writeProc(thandle_t, void*, tmsize_t) { return -1; }
int closeProc(thandle_t) { return 0; }
int mapProc(thandle_t, void**, toff_t*) { return 0; }
void unmapProc(thandle_t, void*, toff_t) {}

// vsnprintf cuts the message at 511 bytes. Returning 1 keeps it from libtiff's global handlers.
int onError(TIFF*, void* reading, const char*, const char* format, va_list arguments) {
  char text[512];
  std::vsnprintf(text, sizeof text, format, arguments);
  static_cast<Reading*>(reading)->message = QString::fromUtf8(text);
  return 1;
}

// Warnings are dropped and likewise kept from the global handlers.
int onWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

// Deleters that release each libtiff object on every return path: the options, the open file and
// the RGBA state.
struct OptionsFree {
  void operator()(TIFFOpenOptions* options) const { TIFFOpenOptionsFree(options); }
};
struct TiffClose {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
struct RgbaEnd {
  void operator()(TIFFRGBAImage* image) const { TIFFRGBAImageEnd(image); }
};

// libtiff's RGBA routines write each pixel as one 32-bit value, red in the low byte: in memory,
// Format_RGBA8888 on a little-endian machine; a big-endian one has its bytes swapped to match.
void asRgbaBytes(QImage& band, int rows) {
  // On a little-endian machine the buffer is already RGBA8888 and the branch is discarded at
  // compile time. Only the first rows lines are swapped.
  if constexpr (QSysInfo::ByteOrder == QSysInfo::BigEndian)
    for (int y = 0; y < rows; ++y)
      qToLittleEndian<quint32>(band.constScanLine(y), band.width(), band.scanLine(y));
}

// libtiff premultiplies an unassociated alpha for colour pictures, but gives grey with alpha as
// it is stored.
QImage::Format rowFormat(const TIFFRGBAImage& image) {
  // Without alpha the fourth byte is padding.
  if (!image.alpha) return QImage::Format_RGBX8888;
  const bool grey = image.photometric == PHOTOMETRIC_MINISBLACK || image.photometric == PHOTOMETRIC_MINISWHITE;
  return grey && image.alpha == EXTRASAMPLE_UNASSALPHA ? QImage::Format_RGBA8888 : QImage::Format_RGBA8888_Premultiplied;
}

// With no ICC profile tag, the result is a default, invalid QColorSpace. Profile bytes that do not
// parse also give an invalid one.
QColorSpace colourSpaceOf(TIFF* tiff) {
  uint32_t length = 0;
  void* profile = nullptr;
  if (!TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &length, &profile) || !profile) return {};
  return QColorSpace::fromIccProfile(QByteArray(static_cast<const char*>(profile), qsizetype(length)));
}

// Each way of reading gives the picture its rows, in order, as far as the file allows; false
// when it stopped short.

bool readScanlines(TIFF* tiff, TIFFRGBAImage& image, QImage::Format format, StreamedPicture& picture) {
  // One row as stored in the file, which put.contig converts into a row of the band.
  std::vector<unsigned char> scanline(std::size_t(TIFFScanlineSize(tiff)));
  const int width = int(image.width), height = int(image.height);
  // The band holds kBandBytes at 4 bytes a pixel, kept to 1 to 16 rows. A width of 1000 gives
  // 4194304/4000 = 1048 rows, clamped to 16. A width of 2,000,000 gives 0, raised to 1.
  QImage band(width, int(std::clamp<std::int64_t>(kBandBytes / (std::int64_t(width) * 4), 1, 16)), format);
  // A zero scanline size or a band that could not be allocated ends the reading as stopped short.
  if (scanline.empty() || band.isNull()) return false;
  for (int row = 0; row < height;) {
    int rows = 0;
    for (; rows < band.height() && row < height; ++rows, ++row) {
      // A failing row ends the band early, and the rows read before it are still handed on below.
      if (TIFFReadScanline(tiff, scanline.data(), uint32_t(row), 0) < 0) break;
      // Converts the row into band row rows, at picture row row. Both skews are 0 because it is
      // one full-width row.
      image.put.contig(&image, reinterpret_cast<uint32_t*>(band.scanLine(rows)), 0, uint32_t(row), image.width, 1, 0, 0,
                       scanline.data());
    }
    asRgbaBytes(band, rows);
    picture.add(band, rows);
    // A band cut short while rows remain means a read failed. The part read has been added;
    // reading stops there.
    if (rows < band.height() && row < height) return false;
  }
  return true;
}

bool readTiles(TIFF* tiff, TIFFRGBAImage& image, QImage::Format format, StreamedPicture& picture) {
  uint32_t tileWidth = 0, tileHeight = 0;
  TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth);
  TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileHeight);
  // One whole tile, including any part lying past the picture's right or bottom edge.
  std::vector<unsigned char> tile(std::size_t(TIFFTileSize(tiff)));
  // One row of tiles, or the whole height when the picture is shorter than a tile.
  QImage band(int(image.width), int(std::min(tileHeight, image.height)), format);
  if (tile.empty() || band.isNull()) return false;
  // Each row of tiles fills the band across its width and is then handed on. The last may be
  // shorter: a height of 1000 with 256-high tiles gives 256, 256, 256 and 232 rows.
  for (uint32_t top = 0; top < image.height; top += tileHeight) {
    const uint32_t rows = std::min(tileHeight, image.height - top);
    for (uint32_t left = 0; left < image.width; left += tileWidth) {
      // A failing tile stops the reading. Earlier rows of tiles have already been handed on.
      if (TIFFReadTile(tiff, tile.data(), left, top, 0, 0) < 0) return false;
      // An edge tile is clipped: width 1000, tileWidth 256 and left 768 give 232 columns.
      const uint32_t columns = std::min(tileWidth, image.width - left);
      // fromskew skips the tile's unused columns at the end of each of its rows. toskew skips the
      // band's other columns, so the tile lands at left in every band row.
      image.put.contig(&image, reinterpret_cast<uint32_t*>(band.scanLine(0)) + left, left, top, columns, rows,
                       int32_t(tileWidth - columns), int32_t(image.width - columns), tile.data());
    }
    asRgbaBytes(band, int(rows));
    picture.add(band, int(rows));
  }
  return true;
}

// Planes stored apart, or colours subsampled outside JPEG, come through libtiff's own whole-picture
// reading, in the order stored.
bool readWhole(TIFFRGBAImage& image, QImage::Format format, StreamedPicture& picture) {
  // The whole stored picture is held at once, which is why decode checks the whole-decode budget
  // for this path.
  QImage whole(int(image.width), int(image.height), format);
  if (whole.isNull()) return false;
  // Asking for the file's own orientation keeps libtiff from turning the rows, so they arrive in
  // stored order for StreamedPicture, which is given the turn.
  image.req_orientation = image.orientation;
  // A read error makes the call fail instead of leaving part of the picture unfilled.
  image.stoponerr = 1;
  if (TIFFRGBAImageGet(&image, reinterpret_cast<uint32_t*>(whole.bits()), image.width, image.height) == 0) return false;
  asRgbaBytes(whole, whole.height());
  picture.add(whole, whole.height());
  return true;
}

// Reading row by row needs interleaved samples. YCbCr qualifies only without subsampling, since
// subsampled blocks span several rows.
bool readsRowByRow(TIFF* tiff, const TIFFRGBAImage& image) {
  if (!image.isContig) return false;
  if (image.photometric != PHOTOMETRIC_YCBCR) return true;
  uint16_t across = 1, down = 1;
  // A YCbCr file without the tag gets libtiff's default of 2 by 2, so it goes the whole-picture
  // way.
  TIFFGetFieldDefaulted(tiff, TIFFTAG_YCBCRSUBSAMPLING, &across, &down);
  return across == 1 && down == 1;
}

}  // namespace

// Classic TIFF and BigTIFF headers, each in little-endian (II) or big-endian (MM) order.
bool isTiff(const QByteArray& head) {
  return head.startsWith(QByteArrayLiteral("II*\0")) || head.startsWith(QByteArrayLiteral("MM\0*")) ||
         head.startsWith(QByteArrayLiteral("II+\0")) || head.startsWith(QByteArrayLiteral("MM\0+"));
}

std::optional<LoadResult> decode(const InputFile& file, DrawArea area, const std::optional<DrawnAs>& drawnAs) {
  // Declared first, so destroyed last: every callback and the error handler point into it until
  // tiff is closed.
  Reading reading{.file = {file.descriptor(), file.size()}};
  const std::unique_ptr<TIFFOpenOptions, OptionsFree> options(TIFFOpenOptionsAlloc());
  TIFFOpenOptionsSetErrorHandlerExtR(options.get(), onError, &reading);
  TIFFOpenOptionsSetWarningHandlerExtR(options.get(), onWarning, nullptr);
  // A larger allocation request fails and is reported through onError, rather than reserving the
  // memory.
  TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), kLargestAllocation);
  // "m": read through the callbacks, never a mapping.
  const std::unique_ptr<TIFF, TiffClose> tiff(TIFFClientOpenExt("TIFF", "rm", &reading, readProc, writeProc, seekProc,
                                                                closeProc, sizeProc, mapProc, unmapProc, options.get()));
  // Opening fails on a damaged header or an early end; problem() tells which.
  if (!tiff) return failure(reading.problem());

  uint32_t width = 0, height = 0;
  uint16_t orientation = ORIENTATION_TOPLEFT;
  // A missing size tag leaves 0, which is refused below as empty.
  TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
  TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_ORIENTATION, &orientation);
  // Checked on the declared uint32 sizes, before they are turned into ints for the QSize.
  if (decode_limits::exceedsStreamedBudget(width, height)) return failure(reason_texts::tooLarge(width, height));
  const QSize stored{int(width), int(height)};
  if (stored.isEmpty()) return failure(reason_texts::damagedFile(QStringLiteral("TIFF"), QStringLiteral("no image data")));
  // An orientation outside 1 to 8 is taken as upright.
  const int turn = orientation >= 1 && orientation <= 8 ? orientation : 1;
  // Stored 4000x3000 with orientation 6 gives a natural size of 3000x4000 when swapsAxes holds.
  const QSize natural = orientation::swapsAxes(turn) ? stored.transposed() : stored;

  char message[1024] = "";
  // nullopt rather than a refusal, so the caller may try another reader.
  if (!TIFFRGBAImageOK(tiff.get(), message)) return std::nullopt;
  TIFFRGBAImage image{};
  if (!TIFFRGBAImageBegin(&image, tiff.get(), 0, message))
    return failure(reason_texts::unsupportedFeature(QString::fromUtf8(message)));
  // Declared after tiff, so the RGBA state is ended before the file is closed.
  const std::unique_ptr<TIFFRGBAImage, RgbaEnd> ending(&image);

  const QSize reduced = streamedSize(natural, area, drawnAs);
  const bool rowByRow = readsRowByRow(tiff.get(), image);
  // Only the whole-picture path holds every stored pixel at once, at 4 bytes each.
  if (!rowByRow && decode_limits::exceedsWholeDecodeBudget(stored, 4))
    return failure(decode_limits::wholeDecodeTooLargeReason(stored));
  // Without a valid reduced size, the full upright size is what must fit the budget.
  if (!reduced.isValid() && decode_limits::exceedsBudget(natural)) return failure(decode_limits::tooLargeReason(natural));

  const QImage::Format format = rowFormat(image);
  StreamedPicture picture(stored, format, colourSpaceOf(tiff.get()), turn, reduced, drawnAs);
  if (picture.isNull()) return failure(reason_texts::outOfMemoryDecoding());
  // Separate planes and subsampled YCbCr are read whole; otherwise the file's layout picks tiles
  // or strips.
  const bool complete = !rowByRow             ? readWhole(image, format, picture)
                        : TIFFIsTiled(tiff.get()) ? readTiles(tiff.get(), image, format, picture)
                                                  : readScanlines(tiff.get(), image, format, picture);
  // A file damaged or cut short is refused with the reason, as other readers of TIFF files do.
  if (!complete) return failure(reading.problem());
  LoadResult result{{picture.upright(), natural}, {}, {}};
  // A null upright picture is reported as memory running out.
  if (result.picture.isNull()) return failure(reason_texts::outOfMemoryDecoding());
  return result;
}

}  // namespace tiff_decoder

#include "platform/JpegDecoder.h"

#include "platform/DecodeLimits.h"
#include "platform/ExifDate.h"
#include "platform/InputFile.h"
#include "platform/JpegReadSource.h"
#include "platform/Orientation.h"
#include "platform/ReasonTexts.h"

#include <QColorSpace>
#include <QImageReader>

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>

#include <jpeglib.h>
#include <jerror.h>

namespace jpeg_decoder {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return; we jump back to
// the phase that started the work. Each phase below runs inside its own setjmp and creates no
// C++ object with a destructor, so the jump skips nothing.
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  bool endedEarly = false;  // the data ended before the picture did (either source's warning)
  char firstWarning[JMSG_LENGTH_MAX] = {};  // any other damage met on the way, the first of it
};

[[noreturn]] void exitWithError(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  (*info->err->format_message)(info, errors->message);
  std::longjmp(errors->jump, 1);
}

// A warning means the picture still comes, but from damaged data (a frame that declares more
// than its data holds, stray bytes, a bad Huffman code): what is drawn may be grey in part, and
// the picture carries a note saying why. Data that ends early has a note of its own.
void noteWarning(j_common_ptr info, int level) {
  if (level >= 0) return;  // trace messages
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  if (info->err->num_warnings++ == 0 && info->err->msg_code != JWRN_JPEG_EOF)
    (*info->err->format_message)(info, errors->firstWarning);
  if (info->err->msg_code == JWRN_JPEG_EOF) errors->endedEarly = true;
}

struct Header {
  JOCTET* icc = nullptr;
  unsigned int iccLength = 0;
  int orientation = 0;
};

bool readHeader(jpeg_decompress_struct* info, ErrorManager* errors, Header* header) {
  if (setjmp(errors->jump)) return false;
  jpeg_save_markers(info, JPEG_APP0 + 1, 0xffff);
  jpeg_save_markers(info, JPEG_APP0 + 2, 0xffff);
  jpeg_read_header(info, TRUE);
  if (!jpeg_read_icc_profile(info, &header->icc, &header->iccLength)) header->icc = nullptr;
  return true;
}

// What the EXIF block says of the picture: how it is turned, and when it was taken.
struct ExifFacts {
  int orientation = 0;
  QDateTime taken;
};

ExifFacts exifFacts(const jpeg_decompress_struct& info) {
  for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
    if (marker->marker != JPEG_APP0 + 1) continue;
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(marker->data), marker->data_length);
    if (data.startsWith(QByteArrayLiteral("Exif\0\0"))) return {orientation::fromExif(data), exifDateTaken(data)};
  }
  return {};
}

// Photoshop writes CMYK inverted (0 is full ink), which is what nearly every CMYK JPEG is.
void cmykToRgb(const JSAMPLE* in, QRgb* out, JDIMENSION width) {
  for (JDIMENSION x = 0; x < width; ++x, in += 4) {
    const int k = in[3];
    out[x] = qRgb(k * in[0] / 255, k * in[1] / 255, k * in[2] / 255);
  }
}

bool decodeRows(jpeg_decompress_struct* info, ErrorManager* errors, QImage* image) {
  if (setjmp(errors->jump)) return false;
  jpeg_start_decompress(info);
  if (info->output_width != JDIMENSION(image->width()) || info->output_height != JDIMENSION(image->height())) {
    std::snprintf(errors->message, sizeof errors->message, "Unexpected JPEG output size");
    return false;
  }
  JSAMPARRAY cmykRow = nullptr;
  if (info->out_color_space == JCS_CMYK)
    cmykRow = (*info->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(info), JPOOL_IMAGE, info->output_width * 4, 1);
  while (info->output_scanline < info->output_height) {
    auto* line = reinterpret_cast<QRgb*>(image->scanLine(int(info->output_scanline)));
    if (cmykRow) {
      jpeg_read_scanlines(info, cmykRow, 1);
      cmykToRgb(cmykRow[0], line, info->output_width);
    } else {
      JSAMPROW row = reinterpret_cast<JSAMPROW>(line);
      jpeg_read_scanlines(info, &row, 1);
    }
  }
  jpeg_finish_decompress(info);
  return true;
}

LoadResult failure(const QString& reason) { return {{}, reason, {}}; }

class Decompressor {
 public:
  Decompressor() {
    info.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = exitWithError;
    errors.pub.emit_message = noteWarning;
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = decode_limits::kJpegWorkingMemory;
  }
  ~Decompressor() {
    std::free(header.icc);
    jpeg_destroy_decompress(&info);
  }
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;

  QString reason() const { return QString::fromLocal8Bit(errors.message); }

  // libjpeg's own words for a file that ends before its picture does.
  QString endedEarlyReason() {
    char message[JMSG_LENGTH_MAX];
    errors.pub.msg_code = JWRN_JPEG_EOF;
    (*errors.pub.format_message)(reinterpret_cast<j_common_ptr>(&info), message);
    return QString::fromLocal8Bit(message);
  }

  jpeg_decompress_struct info{};
  ErrorManager errors{};
  JpegReadSource source{};
  Header header;
};

// What was read is not the file as opened: it shrank under the reader (the read source met its
// end before the size it had), failed to read, or changed size or time meanwhile.
QString readProblem(const InputFile& file, const JpegReadSource& source) {
  if (source.readError != 0) return QString::fromLocal8Bit(std::strerror(source.readError));
  if (source.endedEarly && source.consumed < file.size()) return reason_texts::fileChanged();
  return file.changedReason();
}

// A progressive JPEG keeps every coefficient of the whole picture while it decodes, whatever the
// output scale: about 100 MB for a 24 MP photo. Two of them decoding side by side on the workers
// would double the program's peak memory, so large ones take turns; baseline files, which stream
// a few rows at a time, never wait.
constexpr qint64 kLargeProgressivePixels = 8'000'000;
std::mutex largeProgressiveDecode;

std::unique_lock<std::mutex> turnForLargeProgressive(const jpeg_decompress_struct& info) {
  if (!info.progressive_mode || qint64(info.image_width) * info.image_height < kLargeProgressivePixels) return {};
  return std::unique_lock<std::mutex>(largeProgressiveDecode);
}

bool exceedsAllocationLimit(QSize size) {
  const qint64 limitBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
  return limitBytes > 0 && qint64(size.width()) * size.height() * 4 > limitBytes;
}

}  // namespace

QSize neededSize(QSize natural, DrawArea area) {
  if (area.size.isEmpty() || natural.isEmpty()) return natural;
  const double across = double(area.size.width()) / natural.width(), down = double(area.size.height()) / natural.height();
  const double scale = area.covered ? std::max(across, down) : std::min(across, down);
  if (scale >= 1.0) return natural;
  // The scaler rounds a single-precision result to the nearest integer; rounding up what double
  // precision gives, less a hair for its own error (126/1001 × 1001 can come out a hair above 126), is
  // never below that.
  const auto cover = [scale](int length) { return std::max(1, int(std::ceil(length * scale - 1e-6))); };
  return QSize(cover(natural.width()), cover(natural.height()));
}

int scaleDenominator(QSize stored, QSize needed) {
  for (int denominator : {8, 4, 2}) {
    const int width = (stored.width() + denominator - 1) / denominator;
    const int height = (stored.height() + denominator - 1) / denominator;
    if (width >= needed.width() && height >= needed.height()) return denominator;
  }
  return 1;
}

namespace {

// What was read is not what the decode started from; empty when it is.
using ReadProblem = std::function<QString()>;

// The decode after the data source is set: givenOrientation 0 takes the EXIF orientation of the data.
LoadResult decodeFrom(Decompressor& jpeg, DrawArea area, int givenOrientation, const ReadProblem& readProblem) {
  if (!readHeader(&jpeg.info, &jpeg.errors, &jpeg.header)) {
    const QString problem = readProblem();
    return failure(problem.isEmpty() ? jpeg.reason() : problem);
  }

  const QSize stored(int(jpeg.info.image_width), int(jpeg.info.image_height));
  if (decode_limits::exceedsBudget(stored)) return failure(decode_limits::tooLargeReason(stored));
  const ExifFacts exif = exifFacts(jpeg.info);
  const int turn = givenOrientation != 0 ? givenOrientation : exif.orientation;
  const QSize natural = orientation::swapsAxes(turn) ? stored.transposed() : stored;
  QSize needed = neededSize(natural, area);
  if (orientation::swapsAxes(turn)) needed.transpose();

  jpeg.info.scale_num = 1;
  jpeg.info.scale_denom = (unsigned int)scaleDenominator(stored, needed);
  const bool cmyk = jpeg.info.jpeg_color_space == JCS_CMYK || jpeg.info.jpeg_color_space == JCS_YCCK;
  jpeg.info.out_color_space = cmyk ? JCS_CMYK : (QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB);
  const int denominator = int(jpeg.info.scale_denom);
  const QSize reduced((stored.width() + denominator - 1) / denominator, (stored.height() + denominator - 1) / denominator);
  if (exceedsAllocationLimit(reduced))
    return failure(decode_limits::tooLargeReason(stored));

  QImage image(reduced, QImage::Format_RGB32);
  if (image.isNull()) return failure(reason_texts::outOfMemoryDecoding());
  {
    const auto waitedTurn = turnForLargeProgressive(jpeg.info);
    if (!decodeRows(&jpeg.info, &jpeg.errors, &image)) {
      const QString problem = readProblem();
      return failure(problem.isEmpty() ? jpeg.reason() : problem);
    }
  }
  if (const QString problem = readProblem(); !problem.isEmpty()) return failure(problem);

  if (jpeg.header.icc) {
    image.setColorSpace(QColorSpace::fromIccProfile(
        QByteArray(reinterpret_cast<const char*>(jpeg.header.icc), qsizetype(jpeg.header.iccLength))));
  }
  LoadResult result{{orientation::upright(image, turn), natural, exif.taken}, {}, {}};
  if (jpeg.errors.endedEarly)
    result.note = jpeg.endedEarlyReason();
  else if (jpeg.errors.firstWarning[0] != '\0')
    result.note = QString::fromLocal8Bit(jpeg.errors.firstWarning);
  return result;
}

}  // namespace

LoadResult decode(const InputFile& file, DrawArea area) {
  Decompressor jpeg;
  useReadSource(&jpeg.info, &jpeg.source, file.descriptor());
  return decodeFrom(jpeg, area, 0, [&] { return readProblem(file, jpeg.source); });
}

LoadResult decodeInMemory(const QByteArray& data, DrawArea area, int givenOrientation) {
  Decompressor jpeg;
  jpeg_mem_src(&jpeg.info, reinterpret_cast<const unsigned char*>(data.constData()), (unsigned long)data.size());
  return decodeFrom(jpeg, area, givenOrientation, [] { return QString(); });
}

}  // namespace jpeg_decoder

#include "platform/JpegRowEncoder.h"

#include "platform/ReasonTexts.h"

#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>

// libjpeg reports fatal errors through error_exit, which must not return; it jumps back to the
// call that started the library's work, with the library's message. Only plain data lives between
// setjmp and longjmp.
struct JpegCompression {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr errors{};
  std::jmp_buf jump{};
  char message[JMSG_LENGTH_MAX] = {};
  unsigned char* buffer = nullptr;
  unsigned long bytes = 0;
  bool created = false;

  ~JpegCompression() {
    if (created) jpeg_destroy_compress(&cinfo);
    std::free(buffer);
  }
};

namespace {

void jumpOnError(j_common_ptr cinfo) {
  auto* state = static_cast<JpegCompression*>(cinfo->client_data);
  state->errors.format_message(cinfo, state->message);
  std::longjmp(state->jump, 1);
}

}  // namespace

// Encodes into memory so that nothing touches the disk until the whole file exists. The canvas is
// 32-bit xRGB; libjpeg-turbo reads that layout directly, without a converted copy.
JpegRowEncoder::JpegRowEncoder(QSize size, int quality, int dpi) : size_(size), state_(std::make_unique<JpegCompression>()) {
  JpegCompression& s = *state_;
  jpeg_compress_struct& cinfo = s.cinfo;
  cinfo.err = jpeg_std_error(&s.errors);
  s.errors.error_exit = jumpOnError;
  cinfo.client_data = &s;
  if (setjmp(s.jump)) {
    error_ = QString::fromLocal8Bit(s.message);
    return;
  }
  jpeg_create_compress(&cinfo);
  s.created = true;
  jpeg_mem_dest(&cinfo, &s.buffer, &s.bytes);
  cinfo.image_width = JDIMENSION(size.width());
  cinfo.image_height = JDIMENSION(size.height());
  cinfo.input_components = 4;
  cinfo.in_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
  jpeg_set_defaults(&cinfo);  // YCbCr, 4:2:0, Huffman-coded baseline
  jpeg_set_quality(&cinfo, std::clamp(quality, 0, 100), /*force_baseline=*/TRUE);
  if (dpi > 0) {
    cinfo.density_unit = 1;  // dots per inch
    cinfo.X_density = UINT16(std::min(dpi, 65535));
    cinfo.Y_density = cinfo.X_density;
  }
  jpeg_start_compress(&cinfo, TRUE);
}

JpegRowEncoder::~JpegRowEncoder() = default;

void JpegRowEncoder::encodeRow(const uchar* pixels) {
  if (!error_.isEmpty() || rowsEncoded_ >= size_.height()) return;
  JpegCompression& s = *state_;
  if (setjmp(s.jump)) {
    error_ = QString::fromLocal8Bit(s.message);
    return;
  }
  JSAMPROW row = const_cast<JSAMPROW>(pixels);
  jpeg_write_scanlines(&s.cinfo, &row, 1);
  ++rowsEncoded_;
}

JpegBytes JpegRowEncoder::finish() {
  if (!error_.isEmpty()) return {{}, error_};
  JpegCompression& s = *state_;
  if (setjmp(s.jump)) {
    error_ = QString::fromLocal8Bit(s.message);
    return {{}, error_};
  }
  jpeg_finish_compress(&s.cinfo);
  return {QByteArray(reinterpret_cast<const char*>(s.buffer), qsizetype(s.bytes)), {}};
}

JpegBytes encodeJpegBytes(const QImage& image, int quality, int dpi) {
  if (image.isNull()) return {{}, reason_texts::emptyImage()};
  const QImage pixels = image.convertToFormat(QImage::Format_RGB32);  // no copy for the canvas
  JpegRowEncoder encoder(pixels.size(), quality, dpi);
  for (int y = 0; y < pixels.height(); ++y) encoder.encodeRow(pixels.constScanLine(y));
  return encoder.finish();
}

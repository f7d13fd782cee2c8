/*
 * Encodes a QImage into HEIF bytes through libheif's HEVC or AV1 encoder, controlled by a
 * HeifEncoding. The steps run in order: context and encoder, an image with one interleaved plane
 * filled from the picture, a colour profile, the encode, optional Exif and thumbnail, then a write
 * through a callback into a QByteArray. Every libheif object is owned by a unique_ptr with the
 * matching release function, so each early return on error frees what was made so far.
 */
#include "support/HeifFiles.h"

#include <libheif/heif.h>

#include <cstring>
#include <memory>

namespace {

// One overload per libheif type, so a single deleter type serves every Owned pointer.
struct Cleanup {
  void operator()(heif_context* c) const { heif_context_free(c); }
  void operator()(heif_encoder* e) const { heif_encoder_release(e); }
  void operator()(heif_image* i) const { heif_image_release(i); }
  void operator()(heif_encoding_options* o) const { heif_encoding_options_free(o); }
  void operator()(heif_color_profile_nclx* n) const { heif_nclx_color_profile_free(n); }
  void operator()(heif_image_handle* h) const { heif_image_handle_release(h); }
};
template <typename T>
using Owned = std::unique_ptr<T, Cleanup>;

// libheif's writer callback: userdata is the QByteArray handed to heif_context_write, and the
// whole file arrives through it.
heif_error appendTo(heif_context*, const void* data, size_t size, void* userdata) {
  static_cast<QByteArray*>(userdata)->append(static_cast<const char*>(data), qsizetype(size));
  return {heif_error_Ok, heif_suberror_Unspecified, ""};
}

// Copies the picture into libheif's interleaved plane: 8 bits a channel as they are, 10 bits
// little-endian in 16-bit words, scaled so 255 becomes 1023.
void fillPlane(heif_image* image, const QImage& picture, bool alpha, int bitDepth) {
  // RGBA8888 gives a fixed four bytes per pixel in R, G, B, A order, whatever the source format;
  // without alpha only the first three are copied.
  const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
  const int channels = alpha ? 4 : 3;
  int stride = 0;
  uint8_t* plane = heif_image_get_plane(image, heif_channel_interleaved, &stride);
  for (int y = 0; y < rgba.height(); ++y) {
    const uchar* in = rgba.constScanLine(y);
    uint8_t* out = plane + qsizetype(y) * stride;
    for (int x = 0; x < rgba.width(); ++x)
      for (int c = 0; c < channels; ++c) {
        const int value = in[4 * x + c];
        if (bitDepth == 8) {
          out[channels * x + c] = uint8_t(value);
        } else {
          // Rounded scaling to the wider range: 128 at 10 bits gives (130944 + 127) / 255 = 514,
          // and 255 gives exactly 1023.
          const int deep = (value * ((1 << bitDepth) - 1) + 127) / 255;
          out[2 * (channels * x + c)] = uint8_t(deep & 0xff);
          out[2 * (channels * x + c) + 1] = uint8_t(deep >> 8);
        }
      }
  }
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// x265, the HEVC encoder these files are made with (the program itself only decodes), keeps a
// few buffers of each encoder it has run until the process ends: not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libx265.so\n"; }
#endif

// error is written through on every failure path, so it must not be null.
QByteArray encodeHeif(const QImage& stored, const HeifEncoding& how, QString* error) {
  const auto failed = [error](const heif_error& e) {
    *error = QString::fromUtf8(e.message);
    return QByteArray();
  };
  heif_init(nullptr);
  const Owned<heif_context> context(heif_context_alloc());
  heif_encoder* encoderFound = nullptr;
  const heif_compression_format codec = how.codec == HeifEncoding::Codec::Hevc ? heif_compression_HEVC : heif_compression_AV1;
  // Fails when this libheif has no encoder for the codec; the error's message goes into *error.
  if (heif_error e = heif_context_get_encoder_for_format(context.get(), codec, &encoderFound); e.code) return failed(e);
  const Owned<heif_encoder> encoder(encoderFound);
  heif_encoder_set_lossy_quality(encoder.get(), 92);
  // Debian 12's libheif asks aom for AV1 profile 2 for every 10-bit picture, which aom encodes
  // only as 4:2:2 (4:2:0 and 4:4:4 fail an assertion inside aom and end the process).
  const bool deepAv1 = how.codec == HeifEncoding::Codec::Av1 && how.bitDepth > 8;
  // Chroma subsampling is set as an encoder parameter; the parameter's return value is not
  // checked.
  heif_encoder_set_parameter_string(encoder.get(), "chroma", deepAv1 ? "422" : "420");

  const bool alpha = stored.hasAlphaChannel();
  // The interleaved layout has to match the bit depth and the alpha choice used for the plane and
  // in fillPlane; the _LE layouts take two little-endian bytes a channel.
  const heif_chroma chroma = how.bitDepth == 8 ? (alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB)
                                               : (alpha ? heif_chroma_interleaved_RRGGBBAA_LE : heif_chroma_interleaved_RRGGBB_LE);
  heif_image* imageMade = nullptr;
  if (heif_error e = heif_image_create(stored.width(), stored.height(), heif_colorspace_RGB, chroma, &imageMade); e.code)
    return failed(e);
  const Owned<heif_image> image(imageMade);
  if (heif_error e = heif_image_add_plane(image.get(), heif_channel_interleaved, stored.width(), stored.height(), how.bitDepth);
      e.code)
    return failed(e);
  fillPlane(image.get(), stored, alpha, how.bitDepth);

  // An ICC profile takes the place of the nclx description; the two are never both written here.
  if (!how.icc.isEmpty()) {
    heif_image_set_raw_color_profile(image.get(), "prof", how.icc.constData(), size_t(how.icc.size()));
  } else {
    const Owned<heif_color_profile_nclx> nclx(heif_nclx_color_profile_alloc());
    heif_nclx_color_profile_set_color_primaries(nclx.get(), uint16_t(how.nclxPrimaries));
    heif_nclx_color_profile_set_transfer_characteristics(nclx.get(), heif_transfer_characteristic_IEC_61966_2_1);
    heif_nclx_color_profile_set_matrix_coefficients(nclx.get(), heif_matrix_coefficients_ITU_R_BT_601_6);
    // nclx full_range_flag: 1 for full range, 0 for limited.
    nclx->full_range_flag = how.limitedRange ? 0 : 1;
    heif_image_set_nclx_color_profile(image.get(), nclx.get());
  }

  const Owned<heif_encoding_options> options(heif_encoding_options_alloc());
  // The EXIF-style value maps straight onto heif_orientation; libheif turns it into transform
  // boxes while the pixels stay as stored.
  options->image_orientation = heif_orientation(how.orientation);
  options->macOS_compatibility_workaround_no_nclx_profile = 0;  // write the nclx colr box too
  heif_image_handle* handleMade = nullptr;
  if (heif_error e = heif_context_encode_image(context.get(), image.get(), encoder.get(), options.get(), &handleMade); e.code)
    return failed(e);
  const Owned<heif_image_handle> handle(handleMade);
  // 28 bytes: an 8-byte header, an entry count of 1, one 12-byte entry (tag 0x0112, type 3 SHORT,
  // count 1, the value in the first two bytes of its field), then a zero next-directory link.
  if (how.exifOrientation != 0) {
    // A big-endian TIFF header and one directory with the Orientation tag.
    const char exif[] = {'M', 'M', 0, 42, 0, 0, 0, 8, 0, 1, 0x01, 0x12, 0, 3, 0, 0, 0, 1,
                         0, char(how.exifOrientation), 0, 0, 0, 0, 0, 0, 0, 0};
    if (heif_error e = heif_context_add_exif_metadata(context.get(), handle.get(), exif, int(sizeof exif)); e.code)
      return failed(e);
  }
  if (how.thumbnailBox > 0) {
    // Changes the options after the main image is encoded, so only the thumbnail loses the
    // orientation.
    if (how.thumbnailUnturned) options->image_orientation = heif_orientation_normal;
    if (heif_error e = heif_context_encode_thumbnail(context.get(), image.get(), handle.get(), encoder.get(), options.get(),
                                                     how.thumbnailBox, nullptr);
        e.code)
      return failed(e);
  }
  QByteArray bytes;
  // The first field is the writer API version that libheif expects.
  heif_writer writer{1, appendTo};
  if (heif_error e = heif_context_write(context.get(), &writer, &bytes); e.code) return failed(e);
  return bytes;
}

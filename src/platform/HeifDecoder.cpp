#include "platform/HeifDecoder.h"

#include "platform/DecodeLimits.h"
#include "platform/DescriptorReader.h"
#include "platform/HeifColourSpace.h"
#include "platform/HeifItemTurns.h"
#include "platform/InputFile.h"
#include "platform/JpegDecoder.h"
#include "platform/ReasonTexts.h"
#include "platform/StreamedPicture.h"
#include "platform/YCbCrRows.h"

#include <QColorSpace>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <libheif/heif.h>

namespace heif_decoder {

namespace {

LoadResult failure(const QString& reason) { return {{}, reason, {}}; }

// libheif counts its users; the program stays one from the first HEIF file to its end.
void initialiseOnce() {
  static const bool initialised = [] {
    heif_init(nullptr);
    return true;
  }();
  (void)initialised;
}

QString reasonOf(const heif_error& error) {
  const QString detail = QString::fromUtf8(error.message);
  switch (error.code) {
    case heif_error_Memory_allocation_error: return reason_texts::outOfMemoryDecoding();
    case heif_error_Unsupported_filetype:
    case heif_error_Unsupported_feature: return reason_texts::unsupportedFeature(detail);
    default: return reason_texts::damagedFile(QStringLiteral("HEIF"), detail);
  }
}

QString noImageData() { return reason_texts::damagedFile(QStringLiteral("HEIF"), QStringLiteral("no image data")); }

DescriptorReader& readerOf(void* userdata) { return *static_cast<DescriptorReader*>(userdata); }

// libheif reads the file through the descriptor the loader checked, up to the size it had when it
// was opened.
int readAt(void* data, size_t size, void* userdata) { return readerOf(userdata).read(data, size) == size ? 0 : 1; }

const heif_reader kDescriptorReader = {
    1,
    [](void* userdata) { return readerOf(userdata).position; },
    readAt,
    [](int64_t position, void* userdata) {
      readerOf(userdata).position = position;
      return 0;
    },
    [](int64_t target, void* userdata) {
      return target > readerOf(userdata).size ? heif_reader_grow_status_size_beyond_eof
                                              : heif_reader_grow_status_size_reached;
    },
};

struct ContextFree {
  void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HandleRelease {
  void operator()(const heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct ImageRelease {
  void operator()(const heif_image* image) const { heif_image_release(image); }
};
struct OptionsFree {
  void operator()(heif_decoding_options* options) const { heif_decoding_options_free(options); }
};
using Handle = std::unique_ptr<const heif_image_handle, HandleRelease>;

QSize sizeOf(const heif_image_handle* handle) {
  return QSize(heif_image_handle_get_width(handle), heif_image_handle_get_height(handle));
}

// A thumbnail shows the whole picture when its aspect is the picture's, to the rounding of its
// own pixels; anything else (a crop, a letterboxed one) would distort the cell.
bool sameAspect(QSize thumbnail, QSize natural) {
  const qint64 across = qint64(thumbnail.width()) * natural.height();
  const qint64 down = qint64(thumbnail.height()) * natural.width();
  return std::abs(across - down) <= std::max(natural.width(), natural.height());
}

// An embedded thumbnail, and the turns it is shown with: its own, or, when it has none, the
// primary image's, which it was made from.
struct Thumbnail {
  Handle handle;
  std::vector<heif_item_turns::Turn> borrowedTurns;
};

// The smallest embedded thumbnail that covers needed, or none.
Thumbnail coveringThumbnail(const heif_image_handle* primary, const heif_item_turns::ItemTurns& turns,
                            const std::vector<heif_item_turns::Turn>& primaryTurns, QSize natural, QSize needed) {
  const int count = heif_image_handle_get_number_of_thumbnails(primary);
  if (count <= 0 || needed == natural) return {};
  std::vector<heif_item_id> ids(static_cast<size_t>(count));
  heif_image_handle_get_list_of_thumbnail_IDs(primary, ids.data(), count);
  Thumbnail best;
  for (heif_item_id id : ids) {
    heif_image_handle* found = nullptr;
    if (heif_image_handle_get_thumbnail(primary, id, &found).code != heif_error_Ok) continue;
    Handle thumbnail(found);
    const bool borrows = turns.of(id).empty();
    QSize size = sizeOf(found);
    if (borrows && heif_item_turns::swapsAxes(primaryTurns)) size.transpose();
    if (size.width() < needed.width() || size.height() < needed.height() || !sameAspect(size, natural)) continue;
    if (!best.handle ||
        qint64(size.width()) * size.height() < qint64(sizeOf(best.handle.get()).width()) * sizeOf(best.handle.get()).height())
      best = {std::move(thumbnail), borrows ? primaryTurns : std::vector<heif_item_turns::Turn>{}};
  }
  return best;
}

struct NclxFree {
  void operator()(heif_color_profile_nclx* nclx) const { heif_nclx_color_profile_free(nclx); }
};

// The description libheif gave, freed whether or not it also reported an error: it may hand
// over a description it then refuses.
QColorSpace owningNclx(heif_color_profile_nclx* nclx, const heif_error& error) {
  const std::unique_ptr<heif_color_profile_nclx, NclxFree> owned(nclx);
  if (error.code != heif_error_Ok || !owned) return {};
  return colourSpaceOfNclx(*owned);
}

// The embedded ICC profile, or the colour space of the nclx description; invalid for sRGB or
// none at all.
QColorSpace colourSpaceOf(const heif_image_handle* handle) {
  switch (heif_image_handle_get_color_profile_type(handle)) {
    case heif_color_profile_type_prof:
    case heif_color_profile_type_rICC: {
      QByteArray icc(qsizetype(heif_image_handle_get_raw_color_profile_size(handle)), Qt::Uninitialized);
      if (heif_image_handle_get_raw_color_profile(handle, icc.data()).code != heif_error_Ok) return {};
      return QColorSpace::fromIccProfile(icc);
    }
    case heif_color_profile_type_nclx: {
      heif_color_profile_nclx* nclx = nullptr;
      const heif_error error = heif_image_handle_get_nclx_color_profile(handle, &nclx);
      return owningNclx(nclx, error);
    }
    default: return {};
  }
}

// The nclx description a decoder found in the coded stream itself (HEVC and AV1 carry one),
// for files whose container describes no colours.
QColorSpace colourSpaceOfStream(const heif_image* decoded) {
  if (heif_image_get_color_profile_type(decoded) != heif_color_profile_type_nclx) return {};
  heif_color_profile_nclx* nclx = nullptr;
  const heif_error error = heif_image_get_nclx_color_profile(decoded, &nclx);
  return owningNclx(nclx, error);
}

// The one full decode of the process at a time. libde265 and libheif take some 80 MB of heap to
// decode a 12 MP picture, on one thread for a picture in one stream; two at once would be twice
// that, and as they free and take again, the heap they share grows to twice that again. A
// phone's picture, a grid of tiles, is decoded by libheif on several threads anyway. Thumbnails,
// a fraction of that, need no turn.
std::mutex& fullDecodeTurn() {
  static std::mutex turn;
  return turn;
}

// Rows converted at a time from the decoder's planes.
constexpr int kBandRows = 16;

// An 8-bit picture drawn smaller, reduced straight from the decoder's own Y'CbCr planes a band of
// rows at a time: libheif's conversion to RGB would first make a full-size copy, as large again
// as the planes, and two such decodes at once are most of a drop's memory. Nothing when the file
// is not one of these; what libheif's full conversion then makes is reduced instead.
std::optional<LoadResult> decodeReducedFromPlanes(const heif_image_handle* item, const heif_image_handle* describedBy,
                                                  DrawArea area, const std::optional<DrawnAs>& drawnAs) {
  if (heif_image_handle_has_alpha_channel(item) || heif_image_handle_get_luma_bits_per_pixel(item) != 8 ||
      heif_image_handle_get_chroma_bits_per_pixel(item) > 8)
    return std::nullopt;
  heif_image* decoded = nullptr;
  if (const heif_error error = heif_decode_image(item, &decoded, heif_colorspace_undefined, heif_chroma_undefined, nullptr);
      error.code != heif_error_Ok)
    return failure(reasonOf(error));
  const std::unique_ptr<const heif_image, ImageRelease> image(decoded);
  const heif_colorspace space = heif_image_get_colorspace(decoded);
  const heif_chroma chroma = heif_image_get_chroma_format(decoded);
  const bool grey = space == heif_colorspace_monochrome;
  if (!grey && (space != heif_colorspace_YCbCr ||
                (chroma != heif_chroma_420 && chroma != heif_chroma_422 && chroma != heif_chroma_444)))
    return std::nullopt;
  for (heif_channel channel : {heif_channel_Y, heif_channel_Cb, heif_channel_Cr})
    if ((!grey || channel == heif_channel_Y) && heif_image_get_bits_per_pixel_range(decoded, channel) != 8) return std::nullopt;

  YCbCrPlanes planes{};
  planes.y = heif_image_get_plane_readonly(decoded, heif_channel_Y, &planes.yStride);
  planes.width = heif_image_get_width(decoded, heif_channel_Y);
  planes.height = heif_image_get_height(decoded, heif_channel_Y);
  if (!grey) {
    planes.cb = heif_image_get_plane_readonly(decoded, heif_channel_Cb, &planes.cbStride);
    planes.cr = heif_image_get_plane_readonly(decoded, heif_channel_Cr, &planes.crStride);
    planes.chromaShiftAcross = chroma == heif_chroma_444 ? 0 : 1;
    planes.chromaShiftDown = chroma == heif_chroma_420 ? 1 : 0;
    const int chromaWidth = heif_image_get_width(decoded, heif_channel_Cb), chromaHeight = heif_image_get_height(decoded, heif_channel_Cb);
    if (!planes.cb || !planes.cr || ((planes.width - 1) >> planes.chromaShiftAcross) >= chromaWidth ||
        ((planes.height - 1) >> planes.chromaShiftDown) >= chromaHeight ||
        heif_image_get_width(decoded, heif_channel_Cr) != chromaWidth || heif_image_get_height(decoded, heif_channel_Cr) != chromaHeight)
      return failure(noImageData());
  }
  const QSize size(planes.width, planes.height);
  if (!planes.y || size.isEmpty()) return failure(noImageData());

  // The description libheif itself converts by: the container's, else the stream's.
  heif_color_profile_nclx* found = nullptr;
  const bool described = heif_image_get_nclx_color_profile(decoded, &found).code == heif_error_Ok;
  const std::unique_ptr<heif_color_profile_nclx, NclxFree> nclx(found);
  const std::optional<YCbCrMatrix> matrix =
      described && nclx ? ycbcrMatrix(nclx->matrix_coefficients, nclx->full_range_flag != 0) : ycbcrMatrix(heif_matrix_coefficients_unspecified, true);
  if (!matrix) return std::nullopt;

  const QSize reduced = streamedSize(size, area, drawnAs);
  if (!reduced.isValid()) return std::nullopt;
  const bool hasColours = heif_image_handle_get_color_profile_type(describedBy) != heif_color_profile_type_not_present;
  StreamedPicture picture(size, QImage::Format_RGB888, hasColours ? colourSpaceOf(describedBy) : colourSpaceOfStream(decoded), 1,
                          reduced, drawnAs);
  QImage band(size.width(), kBandRows, QImage::Format_RGB888);
  if (band.isNull()) return failure(reason_texts::outOfMemoryDecoding());
  for (int top = 0; top < size.height(); top += kBandRows) {
    const int rows = std::min(kBandRows, size.height() - top);
    convertRows(planes, *matrix, top, rows, band);
    picture.add(band, rows);
  }
  return LoadResult{{picture.upright(), size}, {}, {}};
}

// Decodes the item upright, 8 bits a channel: libheif reduces 10- and 12-bit pictures itself, so
// their values arrive scaled to 0-255 like any other. Its colours are those describedBy gives
// (the item, or the primary image for a thumbnail that describes none), else the stream's. A
// picture drawn smaller is reduced straight from libheif's pixels, never copied whole first.
LoadResult decodeItem(const heif_image_handle* item, const heif_image_handle* describedBy, QSize natural, DrawArea area,
                      const std::optional<DrawnAs>& drawnAs) {
  if (heif_image_handle_is_primary_image(item) && streamedSize(natural, area, drawnAs).isValid())
    if (std::optional<LoadResult> reduced = decodeReducedFromPlanes(item, describedBy, area, drawnAs)) return *std::move(reduced);
  const bool alpha = heif_image_handle_has_alpha_channel(item);
  const std::unique_ptr<heif_decoding_options, OptionsFree> options(heif_decoding_options_alloc());
  options->convert_hdr_to_8bit = 1;
  heif_image* decoded = nullptr;
  const heif_error error = heif_decode_image(item, &decoded, heif_colorspace_RGB,
                                             alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get());
  if (error.code != heif_error_Ok) return failure(reasonOf(error));
  const std::unique_ptr<const heif_image, ImageRelease> image(decoded);
  int stride = 0;
  const uint8_t* pixels = heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
  const QSize size(heif_image_get_primary_width(decoded), heif_image_get_primary_height(decoded));
  if (!pixels || size.isEmpty()) return failure(noImageData());
  const QImage::Format format = !alpha ? QImage::Format_RGB888
                                : heif_image_handle_is_premultiplied_alpha(item) ? QImage::Format_RGBA8888_Premultiplied
                                                                                 : QImage::Format_RGBA8888;
  const bool described = heif_image_handle_get_color_profile_type(describedBy) != heif_color_profile_type_not_present;
  const QColorSpace colours = described ? colourSpaceOf(describedBy) : colourSpaceOfStream(decoded);
  const QImage plane(pixels, size.width(), size.height(), stride, format);
  // The primary image's pixels are what it is: a file whose declared size is not the size its
  // stream decodes to would otherwise be drawn stretched.
  if (heif_image_handle_is_primary_image(item)) natural = size;
  if (const QSize reduced = streamedSize(natural, area, drawnAs); reduced.isValid() && size == natural) {
    StreamedPicture picture(size, format, colours, 1, reduced, drawnAs);
    picture.add(plane, size.height());
    return {{picture.upright(), natural}, {}, {}};
  }
  // Converted while libheif's buffer is still alive; the loader wants 32-bit pixels anyway.
  QImage converted = plane.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  if (converted.isNull()) return failure(reason_texts::outOfMemoryDecoding());
  if (colours.isValid()) converted.setColorSpace(colours);
  return {{converted, natural}, {}, {}};
}

}  // namespace

QStringList suffixes() {
  return {QStringLiteral("heic"), QStringLiteral("heif"), QStringLiteral("hif"), QStringLiteral("avif")};
}

bool isHeif(const QByteArray& head) {
  return heif_check_filetype(reinterpret_cast<const uint8_t*>(head.constData()), int(head.size())) ==
         heif_filetype_yes_supported;
}

MetadataBlocks metadataBlocks(const InputFile& file) {
  // A camera's EXIF block fits a JPEG segment (64 KB); XMP packets with previews run larger.
  constexpr std::size_t kLargestBlock = 4 << 20;
  initialiseOnce();
  const std::unique_ptr<heif_context, ContextFree> context(heif_context_alloc());
  DescriptorReader reader{file.descriptor(), file.size()};
  heif_image_handle* found = nullptr;
  if (heif_context_read_from_reader(context.get(), &kDescriptorReader, &reader, nullptr).code != heif_error_Ok ||
      heif_context_get_primary_image_handle(context.get(), &found).code != heif_error_Ok)
    return {};
  const Handle primary(found);
  MetadataBlocks blocks;
  const int count = heif_image_handle_get_number_of_metadata_blocks(primary.get(), nullptr);
  std::vector<heif_item_id> ids(std::size_t(std::max(count, 0)));
  heif_image_handle_get_list_of_metadata_block_IDs(primary.get(), nullptr, ids.data(), int(ids.size()));
  for (const heif_item_id id : ids) {
    const std::size_t size = heif_image_handle_get_metadata_size(primary.get(), id);
    if (size == 0 || size > kLargestBlock) continue;
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    if (heif_image_handle_get_metadata(primary.get(), id, bytes.data()).code != heif_error_Ok) continue;
    const QByteArray type(heif_image_handle_get_metadata_type(primary.get(), id));
    const QByteArray content(heif_image_handle_get_metadata_content_type(primary.get(), id));
    if (type == "Exif" && blocks.exif.isEmpty() && bytes.size() >= 4) {
      // The block begins with how far past these four bytes its TIFF header lies.
      const quint32 offset = quint32(quint8(bytes[0])) << 24 | quint32(quint8(bytes[1])) << 16 |
                             quint32(quint8(bytes[2])) << 8 | quint32(quint8(bytes[3]));
      if (offset < quint32(bytes.size() - 4)) blocks.exif = bytes.mid(4 + qsizetype(offset));
    } else if (type == "mime" && content == "application/rdf+xml" && blocks.xmp.isEmpty()) {
      blocks.xmp = bytes;
    }
  }
  return blocks;
}

LoadResult decode(const InputFile& file, DrawArea area, const std::optional<DrawnAs>& drawnAs) {
  initialiseOnce();
  const std::unique_ptr<heif_context, ContextFree> context(heif_context_alloc());
  DescriptorReader reader{file.descriptor(), file.size()};
  // What went wrong when a read did: the file changed, failed to read, or is damaged.
  const auto failed = [&](const QString& libraryReason) {
    if (reader.readError != 0) return failure(reason_texts::system(reader.readError));
    if (const QString changed = file.changedReason(); !changed.isEmpty()) return failure(changed);
    return failure(libraryReason);
  };
  if (const heif_error error = heif_context_read_from_reader(context.get(), &kDescriptorReader, &reader, nullptr);
      error.code != heif_error_Ok)
    return failed(reasonOf(error));
  heif_image_handle* found = nullptr;
  if (const heif_error error = heif_context_get_primary_image_handle(context.get(), &found); error.code != heif_error_Ok)
    return failed(reasonOf(error));
  const Handle primary(found);

  // The coded size too: a rotation or crop does not make the picture any cheaper to decode.
  const QSize natural = sizeOf(primary.get());
  const QSize coded(heif_image_handle_get_ispe_width(primary.get()), heif_image_handle_get_ispe_height(primary.get()));
  for (QSize declared : {natural, coded})
    if (decode_limits::exceedsBudget(declared)) return failure(decode_limits::tooLargeReason(declared));
  if (natural.isEmpty()) return failure(noImageData());
  // A derived picture (a grid, an overlay) is made at the size its own description gives, which
  // libheif does not hold to the size the file declares elsewhere: an overlay of 64 × 96 could
  // ask for a canvas of 22124 × 5143 and take seconds and a gigabyte to fill. Coded sizes round
  // up to the codec's blocks (64 pixels for HEVC, 128 for AV1), hence the margin.
  constexpr int kCodedMargin = 128;
  heif_context_set_maximum_image_size_limit(
      context.get(), std::max({natural.width(), natural.height(), coded.width(), coded.height()}) + kCodedMargin);

  heif_item_id primaryId = 0;
  heif_context_get_primary_image_ID(context.get(), &primaryId);
  const heif_item_turns::ItemTurns turns(DescriptorReader{file.descriptor(), file.size()});
  const Thumbnail thumbnail =
      coveringThumbnail(primary.get(), turns, turns.of(primaryId), natural, jpeg_decoder::neededSize(natural, area));
  const heif_image_handle* item = thumbnail.handle ? thumbnail.handle.get() : primary.get();
  // A thumbnail without a colour description of its own is the primary image's, reduced.
  const bool describesItself = heif_image_handle_get_color_profile_type(item) != heif_color_profile_type_not_present;
  std::unique_lock<std::mutex> turn(fullDecodeTurn(), std::defer_lock);
  if (!thumbnail.handle) turn.lock();
  LoadResult result = decodeItem(item, describesItself ? item : primary.get(), natural, area, drawnAs);
  if (result.ok() && !thumbnail.borrowedTurns.empty())
    result.picture.pixels = heif_item_turns::turned(result.picture.pixels, thumbnail.borrowedTurns);
  if (!result.ok()) return failed(result.error);
  return result;
}

}  // namespace heif_decoder

#include "platform/RawPreviewDecoder.h"

#include "platform/DecodeLimits.h"
#include "platform/InputFile.h"
#include "platform/JpegDecoder.h"
#include "platform/ReasonTexts.h"

#include <QByteArray>
#include <QFileInfo>

#include <memory>

#include <libraw/libraw.h>

namespace raw_preview {

namespace {

LoadResult failure(const QString& reason) { return {{}, reason, {}}; }

QString reasonOf(int error) {
  switch (error) {
    case LIBRAW_UNSUFFICIENT_MEMORY: return reason_texts::outOfMemoryDecoding();
    case LIBRAW_NO_THUMBNAIL:
    case LIBRAW_UNSUPPORTED_THUMBNAIL: return reason_texts::noRawPreview();
    case LIBRAW_FILE_UNSUPPORTED: return reason_texts::unsupportedFeature(QString::fromUtf8(libraw_strerror(error)));
    default: return reason_texts::damagedFile(QStringLiteral("RAW"), QString::fromUtf8(libraw_strerror(error)));
  }
}

}  // namespace

QStringList suffixes() {
  return {QStringLiteral("dng"), QStringLiteral("cr2"), QStringLiteral("cr3"), QStringLiteral("nef"),
          QStringLiteral("arw"), QStringLiteral("raf"), QStringLiteral("orf"), QStringLiteral("rw2")};
}

bool hasRawSuffix(const QString& path) { return suffixes().contains(QFileInfo(path).suffix().toLower()); }

int orientationOfFlip(int flip) {
  // dcraw reads an EXIF orientation o into flip as "50132467"[o]; this is the way back.
  static constexpr int kOrientation[8] = {1, 2, 4, 3, 5, 8, 6, 7};
  return flip >= 0 && flip < 8 ? kOrientation[flip] : 1;
}

namespace {

LoadResult decodePreview(const InputFile& file, DrawArea area) {
  // The reentrant LibRaw: the workers decode several files at once. Large (its tables of every
  // camera's data), so on the heap.
  const auto raw = std::make_unique<LibRaw>(LIBRAW_OPTIONS_NONE);
  raw->set_dataerror_handler(nullptr, nullptr);  // its default prints to stderr
  // The file the loader checked, opened again through its descriptor's own link: the same file
  // whatever has been put at its name since (LibRaw reads only by name).
  const QByteArray opened = "/proc/self/fd/" + QByteArray::number(file.descriptor());
  if (const int error = raw->open_file(opened.constData()); error != LIBRAW_SUCCESS) return failure(reasonOf(error));
  const libraw_thumbnail_t& preview = raw->imgdata.thumbnail;
  // A preview that declares more pixels than the budget: LibRaw calls it no preview, or too big;
  // the user is told it is too large, as for any other picture.
  const QSize declared(preview.twidth, preview.theight);
  if (decode_limits::exceedsBudget(declared)) return failure(decode_limits::tooLargeReason(declared));
  if (const int error = raw->unpack_thumb(); error != LIBRAW_SUCCESS) return failure(reasonOf(error));
  if (preview.tformat != LIBRAW_THUMBNAIL_JPEG || !preview.thumb || preview.tlength == 0)
    return failure(reason_texts::noRawPreview());

  const QByteArray jpeg = QByteArray::fromRawData(preview.thumb, qsizetype(preview.tlength));
  return jpeg_decoder::decodeInMemory(jpeg, area, orientationOfFlip(raw->imgdata.sizes.flip));
}

}  // namespace

LoadResult decode(const InputFile& file, DrawArea area) {
  LoadResult result = decodePreview(file, area);
  if (const QString changed = file.changedReason(); !result.ok() && !changed.isEmpty()) return failure(changed);
  return result;
}

}  // namespace raw_preview

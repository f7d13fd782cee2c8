// The metadata reader behind the captions' tokens, over any file: Exiv2's readers of every format
// and the HEIF blocks libheif hands it, with what it promises of any file: values a caption can
// show, never longer than a caption needs, and no crash, hang or unbounded allocation.
#include "FuzzSupport.h"
#include "FuzzTarget.h"

#include "platform/PhotoMetadata.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// The value of a key Exiv2 reads as a list or a long block, and one it prints with its names.
const QStringList kKeys{QStringLiteral("Exif.Photo.FNumber"), QStringLiteral("Exif.Photo.MakerNote"),
                        QStringLiteral("Xmp.dc.subject"), QStringLiteral("Iptc.Application2.Keywords")};

constexpr qsizetype kLongestValue = 1000;

bool onlyStars(const QString& rating) {
  return rating.isEmpty() || (rating.size() == 5 && rating.count(QChar(0x2605)) + rating.count(QChar(0x2606)) == 5);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  startQtAsTheBatchDoes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const QTemporaryDir folder;
  // Exiv2 and libheif know a format by its bytes, never by its name.
  const QString path = folder.filePath(QStringLiteral("input"));
  writeInput(path, data, size);
  const PhotoMetadata metadata = readPhotoMetadata(path, kKeys);
  for (const QString& value : {metadata.camera, metadata.lens, metadata.exposure, metadata.aperture, metadata.iso,
                               metadata.focal, metadata.title, metadata.description, metadata.keywords, metadata.gps})
    fuzzCheck(value.size() <= 2 * kLongestValue, "a value is no longer than a caption shows");
  for (const QString& value : metadata.keyed) fuzzCheck(value.size() <= kLongestValue, "a key's value is cut to a caption's length");
  fuzzCheck(onlyStars(metadata.rating), "a rating is five stars, filled or not");
  fuzzCheck(metadata.keyed.size() == kKeys.size(), "every key asked for has a value, empty or not");
  QFile::remove(path);
  return 0;
}

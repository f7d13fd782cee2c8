#include "platform/PhotoMetadata.h"

#include "platform/ExifDate.h"
#include "platform/Exiv2Start.h"
#include "platform/HeifDecoder.h"
#include "platform/InputFile.h"
#include "platform/DescriptorReader.h"

#include <exiv2/exiv2.hpp>

#include <cmath>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace {

// A printed value longer than this is cut: no caption shows more, and a block's binary data
// printed as numbers can run to megabytes.
constexpr qsizetype kLongestValue = 1000;

QString text(const std::string& value) {
  return QString::fromUtf8(value.data(), qsizetype(value.size())).left(kLongestValue).remove(QChar(0)).trimmed();
}

// A number with no more decimals than needed, up to `decimals`: "2.8", "35", "0.5".
QString decimal(double value, int decimals) {
  QString number = QString::number(value, 'f', decimals);
  if (number.contains(u'.')) {
    while (number.endsWith(u'0')) number.chop(1);
    if (number.endsWith(u'.')) number.chop(1);
  }
  return number;
}

std::optional<double> ratio(const Exiv2::Rational& value) {
  if (value.second == 0) return std::nullopt;
  const double result = double(value.first) / value.second;
  return std::isfinite(result) ? std::optional(result) : std::nullopt;
}

// The first of the keys the block has, as its value's own type.
template <typename Data, typename Key, typename Datum = std::remove_cvref_t<decltype(*std::declval<Data>().begin())>>
const Datum* first(const Data& data, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    const auto at = data.findKey(Key(key));
    if (at != data.end() && at->count() > 0) return &*at;
  }
  return nullptr;
}

const Exiv2::Exifdatum* exifOf(const Exiv2::ExifData& exif, std::initializer_list<const char*> keys) {
  return first<Exiv2::ExifData, Exiv2::ExifKey>(exif, keys);
}
const Exiv2::Xmpdatum* xmpOf(const Exiv2::XmpData& xmp, std::initializer_list<const char*> keys) {
  return first<Exiv2::XmpData, Exiv2::XmpKey>(xmp, keys);
}

QString exifText(const Exiv2::ExifData& exif, std::initializer_list<const char*> keys) {
  const Exiv2::Exifdatum* datum = exifOf(exif, keys);
  return datum ? text(datum->toString()) : QString();
}

// An XMP language alternative in its default language, else its first; any other XMP value as it is.
QString xmpText(const Exiv2::XmpData& xmp, const char* key) {
  const Exiv2::Xmpdatum* datum = xmpOf(xmp, {key});
  if (!datum) return {};
  if (const auto* alternatives = dynamic_cast<const Exiv2::LangAltValue*>(&datum->value())) {
    const auto fallback = alternatives->value_.find("x-default");
    if (fallback != alternatives->value_.end()) return text(fallback->second);
    return alternatives->value_.empty() ? QString() : text(alternatives->value_.begin()->second);
  }
  return text(datum->toString());
}

QString iptcText(const Exiv2::IptcData& iptc, const char* key) {
  const auto at = iptc.findKey(Exiv2::IptcKey(key));
  return at == iptc.end() ? QString() : text(at->toString());
}

QString firstOf(std::initializer_list<QString> values) {
  for (const QString& value : values)
    if (!value.isEmpty()) return value;
  return {};
}

// The model, behind the maker unless the model names it already ("Canon" + "Canon EOS 5D", and
// "NIKON CORPORATION" + "NIKON D850").
QString camera(const QString& make, const QString& model) {
  if (model.isEmpty()) return make;
  const QString brand = make.section(u' ', 0, 0);
  if (make.isEmpty() || model.startsWith(make, Qt::CaseInsensitive) || model.startsWith(brand, Qt::CaseInsensitive))
    return model;
  return make + u' ' + model;
}

QString exposure(const Exiv2::Exifdatum* datum) {
  const auto seconds = datum ? ratio(datum->toRational()) : std::nullopt;
  if (!seconds || *seconds <= 0) return {};
  // Below a third of a second a camera shows the fraction's denominator.
  if (*seconds < 0.3) return QStringLiteral("1/%1 s").arg(decimal(1 / *seconds, 0));
  return decimal(*seconds, 1) + QStringLiteral(" s");
}

QString aperture(const Exiv2::ExifData& exif) {
  std::optional<double> number;
  if (const auto* f = exifOf(exif, {"Exif.Photo.FNumber", "Exif.Image.FNumber"})) number = ratio(f->toRational());
  else if (const auto* apex = exifOf(exif, {"Exif.Photo.ApertureValue", "Exif.Image.ApertureValue"}))
    if (const auto value = ratio(apex->toRational()); value && std::abs(*value) < 64) number = std::exp2(*value / 2);
  return number && *number > 0 ? QStringLiteral("f/") + decimal(*number, 1) : QString();
}

QString iso(const Exiv2::ExifData& exif) {
  const auto* datum = exifOf(exif, {"Exif.Photo.ISOSpeedRatings", "Exif.Image.ISOSpeedRatings"});
  const long value = datum ? datum->toLong() : 0;
  return value > 0 ? QStringLiteral("ISO %1").arg(value) : QString();
}

QString focal(const Exiv2::ExifData& exif) {
  const auto* datum = exifOf(exif, {"Exif.Photo.FocalLength", "Exif.Image.FocalLength"});
  const auto length = datum ? ratio(datum->toRational()) : std::nullopt;
  return length && *length > 0 ? decimal(*length, 1) + QStringLiteral(" mm") : QString();
}

QString lens(const Exiv2::ExifData& exif, const Exiv2::XmpData& xmp) {
  return firstOf({exifText(exif, {"Exif.Photo.LensModel"}), xmpText(xmp, "Xmp.aux.Lens")});
}

QString stars(const QString& rating) {
  bool ok = false;
  const int value = rating.toInt(&ok);
  if (!ok || value < 0 || value > 5) return {};  // -1 is "rejected", no rating to show
  return QString(value, QChar(0x2605)) + QString(5 - value, QChar(0x2606));
}

QString keywords(const Exiv2::XmpData& xmp, const Exiv2::IptcData& iptc) {
  QStringList words;
  if (const Exiv2::Xmpdatum* subject = xmpOf(xmp, {"Xmp.dc.subject"}))
    for (long i = 0; i < subject->count(); ++i) words << text(subject->toString(i));
  if (words.isEmpty())
    for (const Exiv2::Iptcdatum& datum : iptc)
      if (datum.key() == "Iptc.Application2.Keywords") words << text(datum.toString());
  words.removeAll(QString());
  return words.join(QStringLiteral(", ")).left(kLongestValue);
}

// Degrees from the three rationals (degrees, minutes, seconds) EXIF keeps a coordinate in.
std::optional<double> degrees(const Exiv2::ExifData& exif, const char* key, const char* refKey, char negative) {
  const Exiv2::Exifdatum* datum = exifOf(exif, {key});
  if (!datum || datum->count() != 3) return std::nullopt;
  double value = 0;
  for (long i = 0, scale = 1; i < 3; ++i, scale *= 60) {
    const auto part = ratio(datum->toRational(i));
    if (!part || *part < 0) return std::nullopt;
    value += *part / scale;
  }
  const QString ref = exifText(exif, {refKey});
  return ref.startsWith(QLatin1Char(negative), Qt::CaseInsensitive) ? -value : value;
}

QString gps(const Exiv2::ExifData& exif) {
  const auto latitude = degrees(exif, "Exif.GPSInfo.GPSLatitude", "Exif.GPSInfo.GPSLatitudeRef", 'S');
  const auto longitude = degrees(exif, "Exif.GPSInfo.GPSLongitude", "Exif.GPSInfo.GPSLongitudeRef", 'W');
  if (!latitude || !longitude || std::abs(*latitude) > 90 || std::abs(*longitude) > 180) return {};
  return QStringLiteral("%1, %2").arg(*latitude, 0, 'f', 4).arg(*longitude, 0, 'f', 4);
}

// The camera's clock as local time: EXIF gives no zone, and the modification times a date
// falls back to are local too.
std::optional<QDateTime> taken(const Exiv2::ExifData& exif, const Exiv2::XmpData& xmp) {
  const QDateTime exifTime = exifClockTime(exifText(exif, {"Exif.Photo.DateTimeOriginal"}));
  if (exifTime.isValid()) return QDateTime(exifTime.date(), exifTime.time());
  const QDateTime xmpTime = QDateTime::fromString(xmpText(xmp, "Xmp.exif.DateTimeOriginal"), Qt::ISODate);
  if (xmpTime.isValid()) return QDateTime(xmpTime.date(), xmpTime.time());
  return std::nullopt;
}

struct Blocks {
  const Exiv2::ExifData& exif;
  const Exiv2::XmpData& xmp;
  const Exiv2::IptcData& iptc;
};

// The value of one Exiv2 key as Exiv2 prints it; empty for a key it does not know.
QString keyed(const Blocks& blocks, const QString& key) {
  try {
    const std::string name = key.toStdString();
    if (key.startsWith(u"Exif.")) {
      const auto at = blocks.exif.findKey(Exiv2::ExifKey(name));
      if (at != blocks.exif.end()) return text(at->print(&blocks.exif));
    } else if (key.startsWith(u"Xmp.")) {
      const auto at = blocks.xmp.findKey(Exiv2::XmpKey(name));
      if (at != blocks.xmp.end()) return text(at->print(&blocks.exif));
    } else if (key.startsWith(u"Iptc.")) {
      const auto at = blocks.iptc.findKey(Exiv2::IptcKey(name));
      if (at != blocks.iptc.end()) return text(at->print(&blocks.exif));
    }
  } catch (const std::exception&) {
    // a key Exiv2 has no name for: nothing to show
  }
  return {};
}

PhotoMetadata metadataOf(const Blocks& blocks, const QStringList& keys) {
  const Exiv2::ExifData& exif = blocks.exif;
  const Exiv2::XmpData& xmp = blocks.xmp;
  const Exiv2::IptcData& iptc = blocks.iptc;
  const QString imageDescription = exifText(exif, {"Exif.Image.ImageDescription"});
  PhotoMetadata metadata;
  metadata.camera = camera(firstOf({exifText(exif, {"Exif.Image.Make"}), xmpText(xmp, "Xmp.tiff.Make")}),
                           firstOf({exifText(exif, {"Exif.Image.Model"}), xmpText(xmp, "Xmp.tiff.Model")}));
  metadata.lens = lens(exif, xmp);
  metadata.exposure = exposure(exifOf(exif, {"Exif.Photo.ExposureTime", "Exif.Image.ExposureTime"}));
  metadata.aperture = aperture(exif);
  metadata.iso = iso(exif);
  metadata.focal = focal(exif);
  metadata.title = firstOf({xmpText(xmp, "Xmp.dc.title"), iptcText(iptc, "Iptc.Application2.ObjectName"), imageDescription});
  metadata.description =
      firstOf({xmpText(xmp, "Xmp.dc.description"), iptcText(iptc, "Iptc.Application2.Caption"), imageDescription});
  metadata.rating = stars(firstOf({xmpText(xmp, "Xmp.xmp.Rating"), exifText(exif, {"Exif.Image.Rating"})}));
  metadata.keywords = keywords(xmp, iptc);
  metadata.gps = gps(exif);
  metadata.taken = taken(exif, xmp);
  for (const QString& key : keys) metadata.keyed.insert(key, keyed(blocks, key));
  return metadata;
}

// Exiv2 0.27 finds no metadata in most HEIF files; libheif hands their blocks over.
PhotoMetadata heifMetadata(const InputFile& file, const QStringList& keys) {
  const heif_decoder::MetadataBlocks blocks = heif_decoder::metadataBlocks(file);
  Exiv2::ExifData exif;
  Exiv2::XmpData xmp;
  const Exiv2::IptcData iptc;
  if (!blocks.exif.isEmpty())
    Exiv2::ExifParser::decode(exif, reinterpret_cast<const Exiv2::byte*>(blocks.exif.constData()), uint32_t(blocks.exif.size()));
  if (!blocks.xmp.isEmpty()) Exiv2::XmpParser::decode(xmp, blocks.xmp.toStdString());
  return metadataOf({exif, xmp, iptc}, keys);
}

// The file's first `limit` bytes in memory, read rather than mapped: Exiv2 maps a TIFF or RAW
// file it opens by name, and a file cut short meanwhile (a watched folder's) would end the
// program there.
PhotoMetadata fileMetadata(const InputFile& file, const QStringList& keys, qint64 limit) {
  QByteArray bytes(qsizetype(std::min(file.size(), limit)), Qt::Uninitialized);
  DescriptorReader reader{file.descriptor(), file.size()};
  bytes.truncate(qsizetype(reader.read(bytes.data(), std::size_t(bytes.size()))));
  // Exiv2 0.27 hands the image back in a std::auto_ptr; it is held as a unique_ptr at once.
  const std::unique_ptr<Exiv2::Image> image(
      Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(bytes.constData()), long(bytes.size())).release());
  if (!image) return {};
  image->readMetadata();
  return metadataOf({image->exifData(), image->xmpData(), image->iptcData()}, keys);
}

// The file opened as the loader opens pictures: a FIFO or device put where a picture was is refused.
PhotoMetadata metadataOfStart(const InputFile& file, const QStringList& keys, qint64 limit) {
  startExiv2();
  if (!file.error().isEmpty() || file.size() < 8) return {};
  QByteArray head(16, Qt::Uninitialized);
  head.truncate(qsizetype(DescriptorReader{file.descriptor(), file.size()}.read(head.data(), std::size_t(head.size()))));
  try {
    return heif_decoder::isHeif(head) ? heifMetadata(file, keys) : fileMetadata(file, keys, limit);
  } catch (const std::exception&) {
    // not a format Exiv2 reads, or a block too damaged to read: no metadata
  }
  return {};
}

}  // namespace

PhotoMetadata readPhotoMetadata(const QString& path, const QStringList& keys) {
  // A medium-format camera's RAW file is under 200 MB; anything larger is read for no caption.
  constexpr qint64 kLargestFile = 256 << 20;
  const InputFile file(path);
  PhotoMetadata metadata = file.size() > kLargestFile ? PhotoMetadata() : metadataOfStart(file, keys, kLargestFile);
  // A file with nothing to read still answers every key asked for, with empty text.
  for (const QString& key : keys)
    if (!metadata.keyed.contains(key)) metadata.keyed.insert(key, QString());
  return metadata;
}

std::optional<QDateTime> readDateTaken(const QString& path) {
  // A JPEG's EXIF block is its first segment, and a camera's TIFF or RAW keeps its directories
  // near the start: ordering a drop by date reads no file whole.
  constexpr qint64 kDateReadLimit = 1 << 20;
  return metadataOfStart(InputFile(path), {}, kDateReadLimit).taken;
}

/*
 * Maps each PageFormat to its settings key and display name through one table. The extension and
 * the reverse lookup are both built from the key.
 */
#include "app/PageFormat.h"

namespace {

struct FormatNames {
  const char* key;
  const char* name;
};

// In the order of the enumeration.
constexpr FormatNames kNames[] = {
    {"jpg", "JPG"}, {"bmp", "BMP"}, {"png", "PNG"}, {"webp", "WebP"}, {"tif", "TIFF"}, {"pdf", "PDF"},
};

// The lookup indexes by the enumerator's value, so kNames must list the formats in the enum's
// order.
const FormatNames& namesOf(PageFormat format) { return kNames[int(format)]; }

}  // namespace

QString pageFormatKey(PageFormat format) { return QString::fromLatin1(namesOf(format).key); }

QString pageFormatName(PageFormat format) { return QString::fromLatin1(namesOf(format).name); }

QString pageFormatExtension(PageFormat format) { return u'.' + pageFormatKey(format); }

std::optional<PageFormat> pageFormatFromKey(const QString& key) {
  for (PageFormat format : kPageFormats)
    if (key.compare(pageFormatKey(format), Qt::CaseInsensitive) == 0) return format;
  return std::nullopt;
}

/*
 * Keeps one table row per format, holding its key, display name, option button and sink maker, and
 * answers every lookup from that table. rowOf indexes the table by the enumeration's value, so the
 * rows must stay in enumeration order. makePageSink builds the format's sink and, when indexing is
 * asked for, wraps it in an IndexedSink.
 */
#include "engine/sinks/PageFormat.h"

#include "engine/sinks/ImageSinks.h"
#include "engine/sinks/IndexedSink.h"
#include "engine/sinks/PdfSink.h"

namespace {

struct FormatRow {
  PageFormat format;
  const char* key;
  const char* name;
  int optionButton;  // -1: chosen beyond the option buttons
  std::unique_ptr<PageSink> (*make)(bool streamed);
};

template <typename Sink>
std::unique_ptr<PageSink> plain(bool) {
  return std::make_unique<Sink>();
}

template <PageFormat format>
std::unique_ptr<PageSink> throughQt(bool) {
  return std::make_unique<QtFormatSink>(format);
}

// Only JPEG uses the streamed flag; the other makers ignore it.
std::unique_ptr<PageSink> jpeg(bool streamed) {
  if (streamed) return std::make_unique<StreamedJpegSink>();
  return std::make_unique<JpegSink>();
}

// In the order of the enumeration.
const FormatRow kFormats[] = {
    {PageFormat::Jpeg, "jpg", "JPG", 0, jpeg},
    {PageFormat::Bmp, "bmp", "BMP", 1, plain<BmpSink>},
    {PageFormat::Png, "png", "PNG", -1, throughQt<PageFormat::Png>},
    {PageFormat::WebP, "webp", "WebP", -1, throughQt<PageFormat::WebP>},
    {PageFormat::Tiff, "tif", "TIFF", -1, throughQt<PageFormat::Tiff>},
    {PageFormat::Pdf, "pdf", "PDF", -1, plain<PdfSink>},
};

// int(PageFormat::Tiff) is 4, so TIFF's row has to be the fifth.
const FormatRow& rowOf(PageFormat format) { return kFormats[int(format)]; }

}  // namespace

QString pageFormatKey(PageFormat format) { return QString::fromLatin1(rowOf(format).key); }

QString pageFormatName(PageFormat format) { return QString::fromLatin1(rowOf(format).name); }

QString pageFormatExtension(PageFormat format) { return u'.' + pageFormatKey(format); }

std::optional<PageFormat> pageFormatFromKey(const QString& key) {
  for (const FormatRow& row : kFormats)
    if (key.compare(QString::fromLatin1(row.key), Qt::CaseInsensitive) == 0) return row.format;
  return std::nullopt;
}

std::optional<int> optionButtonOf(PageFormat format) {
  const int button = rowOf(format).optionButton;
  return button < 0 ? std::nullopt : std::optional(button);
}

PageFormat formatOfOptionButton(int index) {
  for (const FormatRow& row : kFormats)
    if (row.optionButton == index) return row.format;
  // An index no row claims, such as 2, falls back to JPEG.
  return PageFormat::Jpeg;
}

std::unique_ptr<PageSink> makePageSink(const SinkChoice& choice) {
  std::unique_ptr<PageSink> sink = rowOf(choice.format).make(choice.streamed);
  // The wrapper sits outside the chosen sink, so a record follows every file that sink reports.
  if (choice.indexed) return std::make_unique<IndexedSink>(std::move(sink));
  return sink;
}

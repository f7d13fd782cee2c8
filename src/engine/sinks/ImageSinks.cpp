/*
 * Gives each single-file image sink its page method. Each hands a format-specific writer to
 * savePageFile, which names the file after the page number through PageFiles and, once written,
 * reports it as one file holding that page and its cells. JPEG is either encoded from the whole
 * canvas through DCSavetoJPEG or taken from the streamed encoder that rowsFinished feeds band by
 * band. PNG, WebP and TIFF go through Qt with the DPI set in the image header.
 */
#include "engine/sinks/ImageSinks.h"

#include "engine/sinks/JpegSave.h"
#include "engine/sinks/QtPageWriter.h"
#include "platform/ImageWriter.h"
#include "platform/NumberText.h"
#include "platform/PictureBox.h"

namespace {

// Dots per metre are dpi divided by 0.0254: 300 dpi gives qRound(11811.02) = 11811.
constexpr double kInchesPerMeter = 1 / 0.0254;

// The canvas with the page's DPI in its header, for the formats that carry one.
QImage withDpi(const QImage& canvas, int dpi) {
  // A DPI of 0 or less leaves the header as the canvas has it.
  if (dpi <= 0) return canvas;
  QImage page = canvas;
  page.setDotsPerMeterX(qRound(dpi * kInchesPerMeter));
  page.setDotsPerMeterY(qRound(dpi * kInchesPerMeter));
  return page;
}

QString writeWholeJpeg(const FullPage& page, const QString& path) {
  // A scale size that does not fit 32 bits becomes 0, which DCSavetoJPEG refuses as an empty area,
  // so the write fails with that reason.
  const auto width = number_text::toInt32(page.canvas.scaleWidth()).value_or(0);
  const auto height = number_text::toInt32(page.canvas.scaleHeight()).value_or(0);
  QString reason;
  return DCSavetoJPEG(page.canvas, width, height, path, page.quality, 0, &reason, page.dpi) == 0 ? QString() : reason;
}

}  // namespace

SinkResult savePageFile(const FullPage& page, PageFiles& files, PageFormat format, const PageFiles::Writer& write) {
  QString path;
  const SaveOutcome outcome = files.save(
      [&](const PageNaming& naming) { return naming.pageName(page.number) + pageFormatExtension(format); }, write, &path);
  // A declined or failed page reports no file, so a wrapping sink has nothing to add a record for.
  if (outcome != SaveOutcome::Written) return {outcome, {}};
  return {outcome, {WrittenFile{path, {PageRecord{page.number, page.cells}}}}};
}

SinkResult JpegSink::page(const FullPage& page, PageFiles& files) {
  return savePageFile(page, files, PageFormat::Jpeg, [&](const QString& path) { return writeWholeJpeg(page, path); });
}

void StreamedJpegSink::rowsFinished(PictureBox& canvas, int finishedRows, int quality, int dpi) {
  streamed_.encodeRows(canvas, finishedRows, quality, dpi);
}

SinkResult StreamedJpegSink::page(const FullPage& page, PageFiles& files) {
  return savePageFile(page, files, PageFormat::Jpeg, [&](const QString& path) {
    // When the streamed encoder has a result, its error or its bytes decide the write; without
    // one, the whole canvas is encoded as JpegSink does.
    if (const auto encoded = streamed_.finish(page.canvas))
      return encoded->error.isEmpty() ? writeFileBytes(encoded->bytes, path).error : encoded->error;
    return writeWholeJpeg(page, path);
  });
}

SinkResult BmpSink::page(const FullPage& page, PageFiles& files) {
  return savePageFile(page, files, PageFormat::Bmp,
                      [&](const QString& path) { return writeBmp(page.canvas.image(), path, page.dpi).error; });
}

SinkResult QtFormatSink::page(const FullPage& page, PageFiles& files) {
  return savePageFile(page, files, format_, [&](const QString& path) {
    return writePageThroughQt(withDpi(page.canvas.image(), page.dpi), path, format_, page.quality);
  });
}

#include "engine/sinks/PdfSink.h"

#include "engine/sinks/PageFormat.h"
#include "engine/sinks/PdfPageGeometry.h"
#include "engine/run/PageQuestions.h"
#include "platform/ApplicationIdentity.h"
#include "platform/ImageWriter.h"
#include "platform/JpegRowEncoder.h"
#include "platform/PictureBox.h"

#include <QFileInfo>

SinkResult PdfSink::page(const FullPage& page, PageFiles& files) {
  const QImage& canvas = page.canvas.image();
  const JpegBytes jpeg = encodeJpegBytes(canvas, page.quality);
  if (!pdf_) pdf_ = std::make_unique<PdfPages>();
  const PdfPageGeometry geometry = pdfPageGeometry(canvas.size(), page.paper, page.dpi);
  const QString failure = jpeg.error.isEmpty() ? pdf_->add(jpeg.bytes, canvas.size(), geometry.page, geometry.image) : jpeg.error;
  if (!failure.isEmpty()) {
    const std::int16_t first = pages_.isEmpty() ? page.number : pages_.first().number;
    files.questions().saveFailed(files.naming().rangeName(first, page.number) + pageFormatExtension(PageFormat::Pdf), failure);
    return {SaveOutcome::Failed, {}};
  }
  pages_ << PageRecord{page.number, page.cells};
  title_ = page.title;
  return {};
}

SinkResult PdfSink::end(PageFiles& files) {
  if (pages_.isEmpty()) return {};
  QString path;
  const SaveOutcome outcome = files.save(
      [this](const PageNaming& naming) {
        return naming.rangeName(pages_.first().number, pages_.last().number) + pageFormatExtension(PageFormat::Pdf);
      },
      [this](const QString& target) {
        const QString title = title_.isEmpty() ? QFileInfo(target).completeBaseName() : title_;
        return pdf_->write(target, {title, QDateTime::currentDateTime(), programName() + u' ' + programVersion()});
      },
      &path);
  if (outcome == SaveOutcome::Failed) return {outcome, {}};
  SinkResult result{outcome, {}};
  if (outcome == SaveOutcome::Written) result.written << WrittenFile{path, pages_, true};
  pdf_.reset();
  pages_.clear();
  return result;
}

#include "engine/sinks/PdfSink.h"

#include "engine/run/PageQuestions.h"
#include "engine/sinks/PageFormat.h"
#include "engine/sinks/PdfPageGeometry.h"
#include "engine/sinks/SaveTarget.h"
#include "platform/ApplicationIdentity.h"
#include "platform/JpegRowEncoder.h"
#include "platform/PictureBox.h"

#include <QFileInfo>

namespace {

QString pdfName(const PageNaming& naming, const QList<SpooledPage>& pages) {
  return naming.rangeName(pages.first().number, pages.last().number) + pageFormatExtension(PageFormat::Pdf);
}

QList<PageRecord> recordsOf(const QList<SpooledPage>& pages) {
  QList<PageRecord> records;
  for (const SpooledPage& page : pages) records << PageRecord{page.number, page.cells};
  return records;
}

QList<std::int16_t> numbersOf(const QList<SpooledPage>& pages) {
  QList<std::int16_t> numbers;
  for (const SpooledPage& page : pages) numbers << page.number;
  return numbers;
}

}  // namespace

QString PdfSink::spool(const FullPage& page, SpooledPage& spooled, const PageFiles& files) {
  const JpegBytes jpeg = encodeJpegBytes(page.canvas.image(), page.quality);
  if (!jpeg.error.isEmpty()) return jpeg.error;
  // The first page settles where the pages wait: until one is there, a folder or a base name
  // changed after a failure is the place to try.
  if (pages_.isEmpty()) {
    const PageNaming& naming = files.naming();
    // The spool is named after the base name: one the PDF could not take would put it outside the folder.
    const QString problem = saveTargetProblem(naming.baseName, naming.pageName(page.number));
    if (!problem.isEmpty()) return problem;
    spool_.emplace(naming);
  }
  return spool_->add(spooled, jpeg.bytes);
}

SinkResult PdfSink::page(const FullPage& page, PageFiles& files) {
  const QSize pixels = page.canvas.image().size();
  const PdfPageGeometry geometry = pdfPageGeometry(pixels, page.paper, page.dpi);
  SpooledPage spooled{{{}, 0, 0, pixels, geometry.page, geometry.image}, page.number, page.title, page.cells};
  if (const QString failure = spool(page, spooled, files); !failure.isEmpty()) {
    const std::int16_t first = pages_.isEmpty() ? page.number : pages_.first().number;
    files.questions().saveFailed(files.naming().rangeName(first, page.number) + pageFormatExtension(PageFormat::Pdf), failure);
    return {SaveOutcome::Failed, {}};
  }
  pages_ << spooled;
  return {};
}

// Before the PDF takes its name, the spool notes it: a run killed before it clears the pages away
// leaves them known as written.
SaveOutcome PdfSink::writeGathered(PageFiles& files, QString& path) {
  QList<PdfPage> pictures;
  for (const SpooledPage& page : pages_) pictures << page.picture;
  return files.save([this](const PageNaming& naming) { return pdfName(naming, pages_); },
                    [&](const QString& target) {
                      if (const QString failure = spool_->noteWriting(target, pages_); !failure.isEmpty()) return failure;
                      const QString title = pages_.last().title.isEmpty() ? QFileInfo(target).completeBaseName() : pages_.last().title;
                      return writePdf(target, pictures, {title, QDateTime::currentDateTime(), programName() + u' ' + programVersion()});
                    },
                    &path);
}

SinkResult PdfSink::end(PageFiles& files) {
  if (pages_.isEmpty()) return {};
  QString path;
  const SaveOutcome outcome = writeGathered(files, path);
  if (outcome == SaveOutcome::Failed) return {outcome, {}};
  SinkResult result{outcome, {}};
  if (outcome == SaveOutcome::Written) result.written << WrittenFile{path, recordsOf(pages_), true};
  spool_->remove(pages_);
  spool_.reset();
  pages_.clear();
  return result;
}

LeftOverPages PdfSink::takeUpLeftOver(PageFiles& files, LeftOver mode) {
  const PageNaming& naming = files.naming();
  if (!pages_.isEmpty() || !saveTargetProblem(naming.baseName, naming.pageName(1)).isEmpty()) return {};
  PdfSpool spool(naming);
  if (!spool.exists()) return {};
  const PdfSpool::Contents contents = spool.read();
  LeftOverPages leftOver;
  leftOver.found = numbersOf(contents.pages);
  leftOver.passedOver = contents.passedOver;
  spool.remove(contents.passedOver);
  if (!contents.writtenAs.isEmpty()) {
    leftOver.found = numbersOf(contents.writtenPages) + leftOver.found;
    leftOver.result.written << WrittenFile{contents.writtenAs, recordsOf(contents.writtenPages), true};
  }
  // The note goes too: a PDF not written after it is no PDF of the pages.
  spool.remove(contents.writtenPages);
  if (contents.pages.isEmpty()) return leftOver;

  spool_.emplace(spool);
  pages_ = contents.pages;
  if (mode == LeftOver::CarryOn) {
    leftOver.carriedOn = numbersOf(pages_);
    for (const SpooledPage& page : pages_)
      for (const PlacedCell& cell : page.cells) leftOver.carriedOnFiles << cell.path;
    return leftOver;
  }
  const SinkResult written = end(files);
  leftOver.result.outcome = written.outcome;
  leftOver.result.written += written.written;
  // Not written now, they stay on disk for the next start rather than join this run's pages.
  spool_.reset();
  pages_.clear();
  return leftOver;
}

/*
 * Picks the format the automatic save writes and writes the canvas page in it. JPEG and BMP are
 * the two option buttons' selection. Any other format is held in formatBeyondOptions_, which a
 * click on an option clears. PNG, WebP and TIFF go through the shared save steps. PDF pages gather
 * in one PdfPages across a drop, and finishPdf writes them under a name spanning the first and
 * last page numbers.
 */
#include "app/Form1.h"
#include "app/WindowTexts.h"
#include "output/PageSaveSteps.h"
#include "output/PdfPageGeometry.h"
#include "output/QtPageWriter.h"
#include "output/SaveNaming.h"
#include "platform/ImageWriter.h"
#include "platform/NumberText.h"
#include "platform/PdfPages.h"
#include "platform/UiServices.h"

namespace {

// Metres to inches: for example, 300 dpi gives qRound(300 × 39.37…) = 11811 dots per metre.
constexpr double kInchesPerMeter = 1 / 0.0254;

// The canvas with the design's DPI in its header, for the formats that carry one.
QImage withDesignDpi(const QImage& canvas, int dpi) {
  if (dpi <= 0) return canvas;
  QImage page = canvas;
  page.setDotsPerMeterX(qRound(dpi * kInchesPerMeter));
  page.setDotsPerMeterY(qRound(dpi * kInchesPerMeter));
  return page;
}

}  // namespace

PageFormat Form1::autoSaveFormat() const {
  if (formatBeyondOptions_) return *formatBeyondOptions_;
  return optSaveMode[0].value() ? PageFormat::Jpeg : PageFormat::Bmp;
}

void Form1::chooseAutoSaveFormat(PageFormat format) {
  // These two go through the option click, so formatBeyondOptions_ is reset and the selected
  // button matches the format.
  if (format == PageFormat::Jpeg || format == PageFormat::Bmp) {
    optSaveMode_Click(format == PageFormat::Jpeg ? 0 : 1);
    return;
  }
  formatBeyondOptions_ = format;
  if (onAutoSaveFormatChanged) onAutoSaveFormatChanged();
}

void Form1::optSaveMode_Click(int index) {
  formatBeyondOptions_.reset();
  optSaveMode.select(index);
  if (onAutoSaveFormatChanged) onAutoSaveFormatChanged();
}

Form1::SaveOutcome Form1::saveInAutoSaveFormat() {
  const PageFormat format = autoSaveFormat();
  switch (format) {
    case PageFormat::Jpeg: return btnJPG_Click();
    case PageFormat::Bmp: return btnBMP_Click();
    case PageFormat::Png:
    case PageFormat::WebP:
    case PageFormat::Tiff:
      return savePage(*this, ui_, pageFormatExtension(format), [this, format](const QString& path) {
        return writePageThroughQt(withDesignDpi(PicThumDest.image(), pageDesign_.dpi), path, format, Slider1.value());
      });
    case PageFormat::Pdf: break;
  }
  // A PDF page goes into the drop's PDF; nothing is written until the drop ends.
  const std::int16_t page = number_text::readInt16(textPage.text()).value_or(1);
  const QImage& canvas = PicThumDest.image();
  const JpegBytes jpeg = encodeJpegBytes(canvas, Slider1.value());
  if (!pdf_) pdf_ = std::make_unique<PdfPages>();
  const PdfPageGeometry geometry = pdfPageGeometry(canvas.size(), pageDesign_.paper, pageDesign_.dpi);
  // The page is added as JPEG bytes at the slider's quality; an encoding error is reported without
  // calling add.
  const QString failure = jpeg.error.isEmpty() ? pdf_->add(jpeg.bytes, canvas.size(), geometry.page, geometry.image) : jpeg.error;
  if (!failure.isEmpty()) {
    // The message names the range the PDF would cover: from the first page already added, or from
    // this page when none was.
    const std::int16_t first = pdf_->count() > 0 ? pdfFirstPage_ : page;
    ui_.showMessage(window_texts::pageNotSaved(pageRangeSaveName(*this, first, page) + pageFormatExtension(PageFormat::Pdf), failure),
                    window_texts::saveTitle());
    return SaveOutcome::Failed;
  }
  // Only the first added page sets pdfFirstPage_, and each page moves pdfLastPage_; pages 3, 4 and
  // 5 give the name for 3 to 5.
  if (pdf_->count() == 1) pdfFirstPage_ = page;
  pdfLastPage_ = page;
  return SaveOutcome::Written;
}

Form1::SaveOutcome Form1::finishPdf() {
  // With no PDF or no pages there is nothing to write, and that counts as written.
  if (!pdf_ || pdf_->count() == 0) return SaveOutcome::Written;
  const QString path = pageRangeSaveName(*this, pdfFirstPage_, pdfLastPage_) + pageFormatExtension(PageFormat::Pdf);
  const SaveOutcome outcome = saveFile(*this, ui_, path, [this](const QString& target) { return pdf_->write(target); },
                                       [] {});
  // Only a failed write keeps pdf_ and its pages; once written or declined, they are dropped.
  if (outcome != SaveOutcome::Failed) pdf_.reset();
  return outcome;
}

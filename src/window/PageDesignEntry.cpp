/*
 * Translates between a PageDesign and the dialog's plain fields, checks what the fields come to,
 * and carries the result into the form. entryFor splits a paper's landscape suffix into its own
 * flag, and readEntry joins it back while refusing colours, papers and page sizes the canvas
 * cannot take. applyPageDesign stores the design and calls applyPaper only when the paper or dpi
 * changed; applyPaper writes the size fields in total-pixel mode. previewPage and roomProblem read
 * the grid counts and page size from the form's fields.
 */
#include "window/PageDesignEntry.h"

#include "window/Form1.h"
#include "window/PageDesignTexts.h"
#include "engine/options/OptionSchema.h"
#include "engine/page/DesignLengths.h"
#include "engine/page/DesignRoom.h"
#include "engine/page/DesignedFrame.h"
#include "engine/page/GridGeometry.h"
#include "engine/page/GridTexts.h"
#include "engine/page/PaperSizes.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kLandscape = QStringLiteral("-landscape");
// The most pixels a side of the page can have: what the size fields hold.
constexpr int kLargestSide = 32767;

// The paper's page in pixels at the dpi asked for (the default for none).
std::optional<QSize> paperPixels(const PageDesign& design) {
  return paper_sizes::pixels(design.paper, design.dpi == 0 ? paper_sizes::kDefaultDpi : design.dpi);
}

}  // namespace

PageDesignEntry entryFor(const PageDesign& design) {
  PageDesignEntry entry;
  entry.gap = design_lengths::of(design, design_lengths::Which::Gap);
  entry.margin = design_lengths::of(design, design_lengths::Which::Margin);
  entry.background = design.background.name();
  entry.fill = design.fitting == PageDesign::Fitting::Fill;
  entry.caption = design.caption;
  entry.captionSize = design_lengths::of(design, design_lengths::Which::CaptionSize);
  entry.header = design.header;
  entry.footer = design.footer;
  // A paper stored as "A4-landscape" shows as paper "A4" with landscape set; chopped removes the
  // suffix's 10 characters.
  entry.landscape = design.paper.endsWith(kLandscape);
  entry.paper = entry.landscape ? design.paper.chopped(kLandscape.size()) : design.paper;
  entry.dpi = design.dpi;
  return entry;
}

PageDesignReading readEntry(const PageDesignEntry& entry) {
  // Surrounding spaces are trimmed before parsing, but the untrimmed text goes into the message so
  // the user sees exactly what was typed.
  const QColor background = QColor::fromString(entry.background.trimmed());
  // A page has no transparency to show through: a colour with alpha would be a guess.
  if (!background.isValid() || background.alpha() != 255) return {std::nullopt, page_design_texts::unknownColour(entry.background)};
  PageDesign design;
  design_lengths::set(design, design_lengths::Which::Gap, entry.gap);
  design_lengths::set(design, design_lengths::Which::Margin, entry.margin);
  design.background = background;
  design.fitting = entry.fill ? PageDesign::Fitting::Fill : PageDesign::Fitting::Fit;
  design.caption = entry.caption;
  design_lengths::set(design, design_lengths::Which::CaptionSize, entry.captionSize);
  design.header = entry.header;
  design.footer = entry.footer;
  // An empty paper stays empty whatever landscape says, so the flag on its own never names a
  // paper.
  design.paper = entry.paper.isEmpty() ? QString() : entry.paper + (entry.landscape ? kLandscape : QString());
  design.dpi = entry.dpi;
  if (!design.paper.isEmpty()) {
    const std::optional<QSize> page = paperPixels(design);
    if (!page) return {std::nullopt, page_design_texts::unknownPaper(entry.paper)};
    // Each side is checked before the area because the fields hold at most 32767. The product is
    // taken in qint64 so two large sides cannot overflow int.
    if (page->width() > kLargestSide || page->height() > kLargestSide)
      return {std::nullopt, page_design_texts::paperTooLarge(paper_sizes::paperTitle(entry.paper), design.dpi == 0 ? paper_sizes::kDefaultDpi : design.dpi,
                                                             page->width(), page->height(), kLargestSide)};
    if (qint64(page->width()) * page->height() > grid_geometry::kCanvasPixelBudget)
      return {std::nullopt, grid_texts::canvasTooLarge(page->width(), page->height(), grid_geometry::kCanvasPixelBudget)};
  }
  return {design, {}};
}

void applyPageDesign(Form1& form, const PageDesign& design) {
  // before is read ahead of setPageDesign, since afterwards the form would already hold the new
  // paper and nothing would count as changed.
  const PageDesign before = form.pageDesign();
  form.setPageDesign(design);
  const bool paperChosen = design.paper != before.paper || design.dpi != before.dpi;
  if (!design.paper.isEmpty() && paperChosen) applyPaper(form, design.paper, design.dpi);
}

PreviewPage previewPage(const Form1& form, const PageDesign& design, QSize box) {
  // Empty or unreadable count fields count as 0; the preview's columns come from textTATE and its
  // rows from textYOKO.
  const auto count = [](const TextBox& field) { return int(number_text::readInt16(field.text()).value_or(0)); };
  PreviewPage preview{design, {}, count(form.textTATE), count(form.textYOKO)};
  QSize page;
  if (const std::optional<QSize> paper = design.paper.isEmpty() ? std::nullopt : paperPixels(design))
    page = *paper;
  else
    page = QSize(number_text::readInt32(form.textSizeX.text()).value_or(0), number_text::readInt32(form.textSizeY.text()).value_or(0));
  if (page.width() < 1 || page.height() < 1 || box.isEmpty()) return preview;
  // The scale never exceeds 1. Example: a 2480×3508 page in a 300×400 box gives min(1, 0.121,
  // 0.114) = 0.114, so the preview is 283×400, and a gap of 2 becomes 1 rather than 0.
  const double scale = std::min({1.0, double(box.width()) / page.width(), double(box.height()) / page.height()});
  const auto scaled = [scale](int pixels) { return pixels == 0 ? 0 : std::max(1, int(std::lround(pixels * scale))); };
  preview.size = QSize(scaled(page.width()), scaled(page.height()));
  preview.design.gap = scaled(design.gap);
  preview.design.margin = scaled(design.margin);
  preview.design.captionSize = scaled(design.captionSize);
  return preview;
}

bool applyPaper(Form1& form, const QString& paper, int dpi) {
  if (dpi < 0) return false;
  const int used = dpi == 0 ? paper_sizes::kDefaultDpi : dpi;
  const auto size = paper_sizes::pixels(paper, used);
  if (!size || size->width() > 32767 || size->height() > 32767) return false;
  // Combo index 0 is total-pixel mode, where the width and height fields are the ones enabled.
  form.CmbSettei.setListIndex(0);  // the page size is typed; the cells follow it
  form.textSizeX.setText(number_text::formatDecimal(size->width()));
  form.textSizeY.setText(number_text::formatDecimal(size->height()));
  PageDesign design = form.pageDesign();
  design.paper = paper;
  // The dpi actually used is stored, so a 0 passed in is replaced by kDefaultDpi here.
  design.dpi = used;
  form.setPageDesign(design);
  return true;
}

QString roomProblem(const Form1& form, const PageDesign& design) {
  const page_geometry::PageFrame frame = form.pageFrame();
  const std::optional<QSize> paper = design.paper.isEmpty() ? std::nullopt : paperPixels(design);
  const auto count = [](const TextBox& field) { return int(number_text::readInt16(field.text()).value_or(0)); };
  // Without a paper the frame's own page size is used. The Gap option's maximum is passed on as
  // the upper bound the message reports.
  return design_room::problem(design, designedFrame(design, paper.value_or(frame.page), count(form.textTATE), count(form.textYOKO),
                                                    frame.plainCell),
                              optionRow("Gap")->maximum);
}

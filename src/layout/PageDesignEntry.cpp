/*
 * Converts between a PageDesign and the dialog's flat fields, both ways. entryFor splits a paper
 * name's landscape suffix into its own flag. readEntry joins the suffix back on and parses the
 * colour, refusing any colour it cannot read or that is not fully opaque. applyPageDesign hands
 * the finished design to the form.
 */
#include "layout/PageDesignEntry.h"

#include "app/Form1.h"
#include "app/PageDesignTexts.h"

namespace {

const QString kLandscape = QStringLiteral("-landscape");

}  // namespace

PageDesignEntry entryFor(const PageDesign& design) {
  PageDesignEntry entry;
  entry.gap = design.gap;
  entry.margin = design.margin;
  entry.background = design.background.name();
  entry.fill = design.fitting == PageDesign::Fitting::Fill;
  entry.caption = design.caption;
  entry.captionSize = design.captionSize;
  entry.header = design.header;
  entry.footer = design.footer;
  entry.landscape = design.paper.endsWith(kLandscape);
  // For example, "A4-landscape" gives landscape true and paper "A4", since chopped drops as many
  // characters as the suffix has.
  entry.paper = entry.landscape ? design.paper.chopped(kLandscape.size()) : design.paper;
  entry.dpi = design.dpi;
  return entry;
}

PageDesignReading readEntry(const PageDesignEntry& entry) {
  const QColor background = QColor::fromString(entry.background.trimmed());
  // A page has no transparency to show through: a colour with alpha would be a guess.
  if (!background.isValid() || background.alpha() != 255) return {std::nullopt, page_design_texts::unknownColour(entry.background)};
  PageDesign design;
  design.gap = entry.gap;
  design.margin = entry.margin;
  design.background = background;
  design.fitting = entry.fill ? PageDesign::Fitting::Fill : PageDesign::Fitting::Fit;
  design.caption = entry.caption;
  design.captionSize = entry.captionSize;
  design.header = entry.header;
  design.footer = entry.footer;
  // An empty paper stays empty even when landscape is set, so the flag on its own names no paper.
  design.paper = entry.paper.isEmpty() ? QString() : entry.paper + (entry.landscape ? kLandscape : QString());
  design.dpi = entry.dpi;
  return {design, {}};
}

void applyPageDesign(Form1& form, const PageDesign& design) { form.setPageDesign(design); }

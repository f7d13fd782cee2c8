/*
 * Decides, gathers and draws a cell's texts: the caption goes on every cell, and the header and
 * footer only on index 0. All three functions keep that same rule, so the templates read for
 * values match the ones drawn.
 */
#include "engine/compose/DesignTexts.h"

#include "engine/compose/PageText.h"

bool drawsTexts(const PageDesign& design, int index) {
  return !design.caption.isEmpty() || (index == 0 && (!design.header.isEmpty() || !design.footer.isEmpty()));
}

QStringList designTemplates(const PageDesign& design, int index) {
  QStringList templates{design.caption};
  if (index == 0) templates << design.header << design.footer;
  return templates;
}

QRect drawDesignTexts(QImage& page, const PageDesign& design, const page_geometry::PageFrame& frame, int index,
                      const TemplateValues& values) {
  const QRgb background = design.background.rgb();
  QRect drawn;
  const auto draw = [&](const QString& text, const QRect& band, int lines) {
    if (text.isEmpty() || band.isEmpty()) return;
    drawTextLines(page, band, expandTemplate(text, values), background,
                  TextStyle{design.captionSize, lines, design.font, design.textColour});
    // drawn grows to the union of each band actually drawn, so it stays empty when every template
    // or band is empty.
    drawn |= band;
  };
  draw(design.caption, page_geometry::captionRect(frame, index), design.captionLines);
  if (index == 0) {
    draw(design.header, page_geometry::headerRect(frame), 1);
    draw(design.footer, page_geometry::footerRect(frame), 1);
  }
  return drawn;
}

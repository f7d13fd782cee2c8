#include "engine/compose/PictureCell.h"

#include "engine/compose/CellDrawing.h"
#include "engine/compose/DesignTexts.h"
#include "platform/PictureBox.h"

QRect drawPictureCell(PictureBox& canvas, const page_geometry::PageFrame& frame, const PageDesign& design, int index,
                      const Picture& picture, const std::function<TemplateValues()>& values, PictureBox& origin,
                      PictureBox& scratch) {
  const QRect cell = page_geometry::cellRect(frame, index);
  const QRect area = page_geometry::pictureRect(frame, index);
  // Only the rows the cell draws into are made ready, so a large page drawn a band at a time keeps
  // the others unwritten.
  QImage& page = canvas.imageForDrawing(cell);
  drawPictureInArea(page, area, picture, design, origin, scratch);
  const QRect drawn = pictureDrawnRect(area, picture.natural, design.fitting);
  if (picture.video) drawFilmStripMark(page, drawn);
  drawPictureFrame(page, drawn, design.frame, design.frameColour.rgb());
  QRect changed = cell;
  if (drawsTexts(design, index)) {
    // A caption stays in its cell; the header and footer, drawn with the first cell, do not.
    QImage& texts = index == 0 ? canvas.imageForDrawing() : page;
    changed |= drawDesignTexts(texts, design, frame, index, values());
  }
  canvas.markChanged(changed);
  return drawn;
}

#include "app/Form1.h"

#include "compose/CellDrawing.h"
#include "compose/DesignTexts.h"
#include "compose/DesignedFrame.h"
#include "platform/NumberText.h"
#include "platform/PictureSource.h"

// Loads the file for the area its cell leaves the picture, draws it there (fitted with bands of
// the background, or covering the area), and writes its caption below it and, in the page's first
// cell, the header and footer. A file that cannot be loaded draws nothing and gives its reason,
// so the drop can leave the cell free rather than draw the previous file's picture into it again.
// A picture read only in part (a truncated file) is placed, with the reason it may be incomplete.
Form1::Placement Form1::placeImageInCell(const QString& fileName, std::int16_t cellIndex) {
  const page_geometry::PageFrame frame = formPageFrame(*this);
  const LoadResult loaded = pictures_.load(fileName, pictureDrawArea(frame, pageDesign_.fitting));
  if (!loaded.ok()) return {false, loaded.error};
  const QRect cell = page_geometry::cellRect(frame, cellIndex);
  drawPictureInArea(PicThumDest.imageForDrawing(cell), page_geometry::pictureRect(frame, cellIndex), loaded.picture,
                    pageDesign_.fitting, pageDesign_.background.rgb(), PicOrigin, PicThumSrc);
  const QRect drawn = pictureDrawnRect(page_geometry::pictureRect(frame, cellIndex), loaded.picture.natural, pageDesign_.fitting);
  placedCells_.insert(cellIndex, {cellIndex, fileName, loaded.picture.natural, drawn});
  QRect changed = cell;
  ++dropNumber_;
  if (drawsTexts(pageDesign_, cellIndex)) {
    const int page = number_text::readInt16(textPage.text()).value_or(1);
    const TemplateValues values = fileTemplateValues(fileName, loaded.picture, dropNumber_, page, QDate::currentDate());
    // A caption stays in its cell; the header and footer, drawn with the first cell, do not.
    QImage& canvas = cellIndex == 0 ? PicThumDest.imageForDrawing() : PicThumDest.imageForDrawing(cell);
    changed |= drawDesignTexts(canvas, pageDesign_, frame, cellIndex, values);
  }
  PicThumDest.markChanged(changed);
  Image2.setPicture(&PicThumDest);
  return {true, loaded.note};
}

std::int16_t Form1::PutImageInCell(const QString& fileName, const std::int16_t& cellIndex) {
  return placeImageInCell(fileName, cellIndex).placed ? 0 : 1;
}

// A corner that cannot be computed (a column or row count of 0, an unreadable field) is 0.
std::int32_t Form1::CellLeft(std::int16_t cellIndex) const {
  return page_geometry::cellRect(formPageFrame(*this), cellIndex).left();
}

std::int32_t Form1::CellTop(std::int16_t cellIndex) const {
  return page_geometry::cellRect(formPageFrame(*this), cellIndex).top();
}

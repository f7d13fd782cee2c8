/*
 * Draws a picture into one area of the page through a scratch box sized to that area, then copies
 * the box onto the page; pictureDrawnRect gives where in the area the picture lands.
 */
#include "compose/CellDrawing.h"

#include "compose/PicResizeAPI.h"
#include "layout/PageGeometry.h"
#include "platform/PictureBox.h"
#include "platform/Resample.h"

void drawPictureInArea(QImage& page, const QRect& area, const Picture& picture, PageDesign::Fitting fitting,
                       QRgb background, PictureBox& origin, PictureBox& scratch) {
  scratch.setBackground(background);
  scratch.setWidth(area.width());
  scratch.setHeight(area.height());
  origin.setPicture(picture);
  if (fitting == PageDesign::Fitting::Fit) {
    FitPicture(scratch, origin);
  } else {
    // For Fill, coverRect gives a rectangle that covers the whole area and may be larger than it.
    const QRect covered = page_geometry::coverRect(area.size(), picture.natural);
    scratch.cls();
    // The whole picture is stretched and whatever overhangs the scratch box is clipped.
    stretchAreaAverage(scratch.imageForDrawing(), covered, origin.image());
  }
  copyPixels(page, area.x(), area.y(), area.width(), area.height(), scratch.image());
}

QRect pictureDrawnRect(const QRect& area, QSize natural, PageDesign::Fitting fitting) {
  // Fill covers the whole area; a fit that cannot be computed gives an empty rectangle moved to
  // the area's corner.
  if (fitting == PageDesign::Fitting::Fill) return area;
  return FittedRect(QSizeF(area.size()), QSizeF(natural)).value_or(QRect()).translated(area.topLeft());
}

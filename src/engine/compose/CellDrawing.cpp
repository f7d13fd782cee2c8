/*
 * Draws one cell of a page: drawPictureInArea renders the picture through the origin and scratch
 * boxes and copies the result onto the page, and pictureDrawnRect gives the part of the area the
 * picture covers, inside which drawPictureFrame and drawFilmStripMark paint. The scratch box's
 * background and size are set before drawing, so its cleared pixels form the bands.
 */
#include "engine/compose/CellDrawing.h"

#include "engine/compose/CoverCrop.h"
#include "engine/compose/PicResizeAPI.h"
#include "platform/PictureBox.h"
#include "platform/Resample.h"

#include <QPainter>

#include <algorithm>

void drawPictureInArea(QImage& page, const QRect& area, const Picture& picture, const PageDesign& design,
                       PictureBox& origin, PictureBox& scratch) {
  scratch.setBackground(design.background.rgb());
  scratch.setWidth(area.width());
  scratch.setHeight(area.height());
  origin.setPicture(picture);
  if (design.fitting == PageDesign::Fitting::Fit) {
    FitPicture(scratch, origin);
  } else {
    // covered is relative to the area and may start at a negative offset, overhanging the scratch
    // box it is drawn into.
    const QRect covered = coverCropRect(area.size(), picture.natural, design.crop, origin.image());
    scratch.cls();
    // The whole picture is stretched and whatever overhangs the scratch box is clipped.
    stretchAreaAverage(scratch.imageForDrawing(), covered, origin.image());
  }
  // The whole scratch image replaces the page's pixels across the area.
  copyPixels(page, area.x(), area.y(), area.width(), area.height(), scratch.image());
}

QRect pictureDrawnRect(const QRect& area, QSize natural, PageDesign::Fitting fitting) {
  if (fitting == PageDesign::Fitting::Fill) return area;
  // FittedRect's rectangle is relative to the area; when it gives none, the result is an empty
  // rectangle moved to the area.
  return FittedRect(QSizeF(area.size()), QSizeF(natural)).value_or(QRect()).translated(area.topLeft());
}

void drawPictureFrame(QImage& page, const QRect& drawn, int width, QRgb colour) {
  if (width <= 0 || drawn.isEmpty()) return;
  // Each band is held to half the side, rounded up: a width of 10 on a 7-pixel-wide rectangle
  // gives across 4.
  const int across = std::min(width, (drawn.width() + 1) / 2);
  const int down = std::min(width, (drawn.height() + 1) / 2);
  QPainter painter(&page);
  painter.fillRect(QRect(drawn.left(), drawn.top(), drawn.width(), down), QColor(colour));
  painter.fillRect(QRect(drawn.left(), drawn.bottom() - down + 1, drawn.width(), down), QColor(colour));
  painter.fillRect(QRect(drawn.left(), drawn.top(), across, drawn.height()), QColor(colour));
  painter.fillRect(QRect(drawn.right() - across + 1, drawn.top(), across, drawn.height()), QColor(colour));
}

void drawFilmStripMark(QImage& page, const QRect& drawn) {
  // The strip's height is a fifth of the shorter side, held between 7 and 28: a 200 × 100
  // rectangle gives 20.
  const int height = std::clamp(std::min(drawn.width(), drawn.height()) / 5, 7, 28);
  if (drawn.width() < 3 * height || drawn.height() < 2 * height) return;
  // For a height of 20, hole is 2 and inset is 5, which gives a 30 × 20 strip.
  const int hole = std::max(1, height / 7);
  const int inset = std::max(1, height / 4);
  const QRect strip(drawn.left() + inset, drawn.bottom() - inset - height + 1, height * 3 / 2, height);
  QPainter painter(&page);
  painter.fillRect(strip, QColor(24, 24, 24));
  // The sprocket holes along both edges, and the picture between them.
  for (int x = strip.left() + hole; x + hole <= strip.right(); x += 2 * hole) {
    painter.fillRect(QRect(x, strip.top() + hole, hole, hole), QColor(235, 235, 235));
    painter.fillRect(QRect(x, strip.bottom() - 2 * hole + 1, hole, hole), QColor(235, 235, 235));
  }
  painter.fillRect(strip.adjusted(hole, 3 * hole, -hole, -3 * hole), QColor(150, 150, 150));
}

#pragma once

#include "engine/page/PageDesign.h"

#include <QImage>
#include <QRect>
#include <QRgb>

class PictureBox;
struct Picture;

// Draws a loaded picture into its area of a page the way every cell is made: the picture is
// assigned to `origin` (a box that takes the picture's size and shows transparency over light
// cyan), drawn into `scratch` (a box of the area's size, cleared to the background) and copied
// onto the page, all as the design says. Fit draws the whole picture, centred, with bands of the
// background; fill covers the area, the overhang cut off where the design's crop puts it. Both
// resample by area averaging.
void drawPictureInArea(QImage& page, const QRect& area, const Picture& picture, const PageDesign& design,
                       PictureBox& origin, PictureBox& scratch);

// The rectangle of the page the picture covers once drawn into area as drawPictureInArea draws
// it: the fitted picture without its bands, or the whole area when the picture covers it.
QRect pictureDrawnRect(const QRect& area, QSize natural, PageDesign::Fitting fitting);

// A line `width` pixels wide along the inside of the rectangle the picture covers, so it never
// reaches into the gap or a neighbouring cell. Nothing for a width of 0 or an empty rectangle.
void drawPictureFrame(QImage& page, const QRect& drawn, int width, QRgb colour);

// The mark of a cell showing a frame of a video: a small film strip inside the bottom-left corner
// of the rectangle the picture covers, sized to it. Nothing where the picture is too small to
// carry it.
void drawFilmStripMark(QImage& page, const QRect& drawn);

#pragma once

#include "engine/compose/CaptionTemplate.h"
#include "engine/page/PageDesign.h"
#include "engine/page/PageGeometry.h"

#include <QRect>

#include <functional>

class PictureBox;
struct Picture;

// Draws a loaded picture into cell index of the page in `canvas` with everything a page shows of
// it: the picture fitted or covering its area (through origin and scratch, see
// drawPictureInArea), the film-strip mark of a video's frame, the frame line, its caption and,
// with the first cell, the page's header and footer. Pages and the page-design preview both draw
// their cells here, so the preview shows whatever a page draws. `values` is asked for only when
// there is text to draw. Marks what was drawn as changed and returns the rectangle the picture
// covers.
QRect drawPictureCell(PictureBox& canvas, const page_geometry::PageFrame& frame, const PageDesign& design, int index,
                      const Picture& picture, const std::function<TemplateValues()>& values, PictureBox& origin,
                      PictureBox& scratch);

#pragma once

#include "engine/page/PageDesign.h"
#include "engine/page/PageGeometry.h"
#include "platform/ImageLoader.h"

// The page geometry's frame for a page design over a grid: the bands its texts need, its gap and
// margin. plainCell is the size the grid fields give a cell.
page_geometry::PageFrame designedFrame(const PageDesign& design, QSize page, int columns, int rows, QSize plainCell);

// What every picture of the page is decoded for: the area of a cell left for the picture (the
// same for every cell), fitted into or covered.
DrawArea pictureDrawArea(const page_geometry::PageFrame& frame, PageDesign::Fitting fitting);

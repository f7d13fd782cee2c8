#pragma once

#include "app/PageDesign.h"
#include "layout/PageGeometry.h"
#include "platform/ImageLoader.h"

class Form1;

// The page geometry's frame for a page design over a grid: the bands its texts need, its gap and
// margin. plainCell is the size the grid fields give a cell.
page_geometry::PageFrame designedFrame(const PageDesign& design, QSize page, int columns, int rows, QSize plainCell);

// The frame of the window's page: its grid fields as they stand and its page design.
page_geometry::PageFrame formPageFrame(const Form1& form);

// What every picture of the page is decoded for: the area of a cell left for the picture (the
// same for every cell), fitted into or covered.
DrawArea pictureDrawArea(const page_geometry::PageFrame& frame, PageDesign::Fitting fitting);

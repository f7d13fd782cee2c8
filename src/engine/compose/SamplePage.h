#pragma once

#include "engine/page/PageDesign.h"

#include <QImage>
#include <QSize>

// A page as the design would make it, with the photograph in every cell: captions from their
// template with the photograph's own values (page 1), header and footer, gaps, margin and
// background, fitted or filled, framed. Each cell is drawn by the drawing that places pictures on
// real pages, for a live preview that shows every option of the design. A grid without cells, or
// no photograph, gives the empty page.
QImage samplePage(const PageDesign& design, QSize pageSize, int columns, int rows, const QImage& photo);

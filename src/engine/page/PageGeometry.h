#pragma once

#include <QRect>
#include <QSize>

// Where everything on a page goes: the cells of the grid, the picture inside each cell, the
// caption band under it, and the header and footer bands. Pure arithmetic on whole pixels.
namespace page_geometry {

struct PageFrame {
  QSize page;           // the canvas
  int columns = 1, rows = 1;
  int gap = 0;          // between neighbouring cells
  int margin = 0;       // around everything, on every side
  int headerHeight = 0, footerHeight = 0;  // bands inside the margin, 0 for none
  int captionHeight = 0;                   // band at the bottom of each cell, 0 for none
  // The cell size the grid fields hold. An axis the design leaves plain (no gap or margin
  // across, and no header or footer down) keeps the cells the grid has always made along it:
  // this size, at the exact pitch page / count rounded per cell with halves to even, so a page
  // without design comes out as it always has (its last cell may end a pixel short of or past
  // the edge, as it always did).
  QSize plainCell;
};

// Cell index (row by row) as a rectangle of the page. On a designed axis every cell has the same
// length, floor((space - (count - 1) gap) / count) of the space inside the margin and bands, so
// every picture is drawn at one size; the first cell starts at the space's start and cell i at
// floor(i s + 1/2) after it, s = (space - cell) / (count - 1), so the last one ends exactly at
// the space's end and the pixels the floor left over widen the gaps: each gap is `gap` or one
// more. Space too small for the gaps gives empty cells, never negative ones.
QRect cellRect(const PageFrame& frame, int index);

// The part of the cell the picture is drawn into: the cell less its caption band.
QRect pictureRect(const PageFrame& frame, int index);

// The caption band at the bottom of the cell (empty without captions).
QRect captionRect(const PageFrame& frame, int index);

// The header and footer bands: the width inside the margin, at its top and its bottom.
QRect headerRect(const PageFrame& frame);
QRect footerRect(const PageFrame& frame);

// The height of a band holding one line of text of this pixel size: half as much again, so the
// line (a CJK font's ascent and descent come to about 1.45 of its size) has air above and below.
int textBandHeight(int textSize);
// How far each further line of a wrapped caption lies below the one before: a quarter more than
// the size, so the lines neither touch nor drift apart.
int textLinePitch(int textSize);
// The band under each picture for a caption of at most this many lines.
int captionBandHeight(int textSize, int lines);

// Where a picture of natural size is drawn to cover an area of areaSize, aspect kept and
// centred: the smallest such rectangle, with its overhang split evenly between the two sides
// (the odd pixel on the right or bottom). Relative to the area's top-left; empty for an empty
// picture or area.
QRect coverRect(QSize areaSize, QSize natural);

}  // namespace page_geometry

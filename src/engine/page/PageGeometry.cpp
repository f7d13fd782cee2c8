/*
 * Turns a PageFrame into pixel rectangles. cellRect chooses, for each axis, either the plain
 * grid's pitch or the designed layout of equal cells, and the other rectangles are cut from the
 * cell or from the margin. The band-height helpers size lines of text, and coverRect scales a
 * picture so it covers an area.
 */
#include "engine/page/PageGeometry.h"

#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>

namespace page_geometry {

namespace {

struct Span {
  int start = 0, length = 0;
};

// Halves go up, negatives too: floor(-2.5 + 0.5) is -2.
int roundHalfUp(double value) { return int(std::floor(value + 0.5)); }

// The plain grid's cell: its corner as the grid has always placed it, its length the field's.
Span plainSpan(int pageLength, int count, int index, int cellLength) {
  // Corners follow page / count, not the cell length: 100 pixels over 3 columns start cells at 0,
  // 33 and 67.
  const double pitch = double(pageLength) / count;
  return {number_text::toInt32(index * pitch).value_or(0), cellLength};
}

Span designedSpan(int pageLength, int count, int index, int gap, int before, int after) {
  const int space = pageLength - before - after;
  // With no room inside the margin and bands, the cells are empty and sit at the space's start,
  // held within the page.
  if (space <= 0) return {std::clamp(before, 0, pageLength), 0};
  // Example: space 100, 3 cells and gap 10 give cell floor(80 / 3) = 26 and step 37, so the cells
  // start at 0, 37 and 74, and the last ends at 100.
  const int cell = std::max(0, (space - (count - 1) * gap) / count);
  // For a single cell, count - 1 is zero, so there is no step to divide by.
  if (count == 1) return {before, cell};
  const double step = double(space - cell) / (count - 1);
  return {before + roundHalfUp(index * step), cell};
}

bool plainAcross(const PageFrame& f) { return f.gap == 0 && f.margin == 0; }
bool plainDown(const PageFrame& f) { return plainAcross(f) && f.headerHeight == 0 && f.footerHeight == 0; }

}  // namespace

QRect cellRect(const PageFrame& f, int index) {
  if (f.columns < 1 || f.rows < 1) return {};
  const int column = index % f.columns, row = index / f.columns;
  const Span x = plainAcross(f) ? plainSpan(f.page.width(), f.columns, column, f.plainCell.width())
                                : designedSpan(f.page.width(), f.columns, column, f.gap, f.margin, f.margin);
  const Span y = plainDown(f) ? plainSpan(f.page.height(), f.rows, row, f.plainCell.height())
                              : designedSpan(f.page.height(), f.rows, row, f.gap, f.margin + f.headerHeight,
                                             f.margin + f.footerHeight);
  return QRect(x.start, y.start, x.length, y.length);
}

QRect pictureRect(const PageFrame& f, int index) {
  const QRect cell = cellRect(f, index);
  return QRect(cell.topLeft(), QSize(cell.width(), std::max(0, cell.height() - f.captionHeight)));
}

QRect captionRect(const PageFrame& f, int index) {
  const QRect cell = cellRect(f, index);
  const int height = std::clamp(f.captionHeight, 0, cell.height());
  return QRect(cell.left(), cell.top() + cell.height() - height, cell.width(), height);
}

QRect headerRect(const PageFrame& f) {
  return QRect(f.margin, f.margin, std::max(0, f.page.width() - 2 * f.margin), f.headerHeight);
}

QRect footerRect(const PageFrame& f) {
  return QRect(f.margin, f.page.height() - f.margin - f.footerHeight, std::max(0, f.page.width() - 2 * f.margin),
               f.footerHeight);
}

// Size 12 gives 12 + 6 = 18; the + 1 rounds the half up, so 13 gives 20.
int textBandHeight(int textSize) { return textSize <= 0 ? 0 : textSize + (textSize + 1) / 2; }

int textLinePitch(int textSize) { return textSize + (textSize + 3) / 4; }

int captionBandHeight(int textSize, int lines) {
  return textSize <= 0 ? 0 : textBandHeight(textSize) + (std::max(lines, 1) - 1) * textLinePitch(textSize);
}

QRect coverRect(QSize areaSize, QSize natural) {
  if (areaSize.isEmpty() || natural.isEmpty()) return {};
  // The larger ratio is taken so that both sides reach the area: 200x100 into 100x100 scales by 1.
  const double scale = std::max(double(areaSize.width()) / natural.width(), double(areaSize.height()) / natural.height());
  // Never short of the area: the side that decides the scale is exactly the area's.
  const int width = std::max(areaSize.width(), roundHalfUp(natural.width() * scale));
  const int height = std::max(areaSize.height(), roundHalfUp(natural.height() * scale));
  // Division truncates, so an overhang of 5 starts at -2 and leaves 3 on the right.
  return QRect(-(width - areaSize.width()) / 2, -(height - areaSize.height()) / 2, width, height);
}

}  // namespace page_geometry

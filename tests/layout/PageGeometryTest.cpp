/*
 * Checks the page geometry functions that place cells, picture and caption areas, header and
 * footer bands, and cover-fitted images on a page frame. Two sweeps build frames of one row or one
 * column over many lengths, counts, gaps, margins and bands. For each frame they check every
 * cell's span along that axis: it stays inside the page and margins and in order without overlap.
 * Where there is room, the cells must also be equal, flush with both edges and spaced by the gap
 * or one more. The plain grid, with no gap, margin or band, is checked separately against corners
 * rounded half to even from the exact pitch.
 */
#include "engine/page/PageGeometry.h"

#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace page_geometry;

namespace {

// Sweeps one axis of designed frames: every length, count, gap, margin and band combination in
// a range wide enough to meet every rounding case, checking each one's cells along that axis.
struct AxisCase {
  // before and after are the header and footer heights; down() uses them, and across() is given
  // them as zero.
  int length, count, gap, margin, before, after;
};

template <typename Check>
void sweepDesigned(Check check) {
  // Lengths step by 3 from 1 to 160, so every count up to 7 meets pages where margins and gaps
  // swallow everything as well as roomy ones.
  for (int length = 1; length <= 160; length += 3)
    for (int count = 1; count <= 7; ++count)
      for (int gap : {0, 1, 2, 5})
        for (int margin : {0, 1, 3})
          for (int band : {0, 7}) {
            if (gap == 0 && margin == 0 && band == 0) continue;  // the plain grid, tested below
            // The footer is half the header, so a band of 7 gives 7 above and 3 below, which makes
            // the two bands unequal.
            check(AxisCase{length, count, gap, margin, band, band / 2});
          }
}

// One row of c.count columns on a page c.length wide; the 50-high page and the 1 × 1 plain cell
// stay fixed because only spans across are checked.
PageFrame across(const AxisCase& c) {
  PageFrame f;
  f.page = QSize(c.length, 50);
  f.columns = c.count;
  f.rows = 1;
  f.gap = c.gap;
  f.margin = c.margin;
  f.plainCell = QSize(1, 1);
  return f;
}

// One column of c.count rows on a page c.length high, with the header and footer taking room above
// and below the cells.
PageFrame down(const AxisCase& c) {
  PageFrame f;
  f.page = QSize(50, c.length);
  f.columns = 1;
  f.rows = c.count;
  f.gap = c.gap;
  f.margin = c.margin;
  f.headerHeight = c.before;
  f.footerHeight = c.after;
  f.plainCell = QSize(1, 1);
  return f;
}

std::string describe(const AxisCase& c) {
  return "length " + std::to_string(c.length) + " count " + std::to_string(c.count) + " gap " + std::to_string(c.gap) +
         " margin " + std::to_string(c.margin) + " bands " + std::to_string(c.before) + "/" + std::to_string(c.after);
}

// Start and end of each cell along the swept axis.
std::vector<std::pair<int, int>> spans(const PageFrame& f, bool horizontal) {
  std::vector<std::pair<int, int>> out;
  const int count = horizontal ? f.columns : f.rows;
  for (int i = 0; i < count; ++i) {
    // Cells are numbered row by row, so going down takes every columns-th index, which is the
    // first cell of each row.
    const QRect cell = cellRect(f, horizontal ? i : i * f.columns);
    out.emplace_back(horizontal ? cell.left() : cell.top(), horizontal ? cell.left() + cell.width() : cell.top() + cell.height());
  }
  return out;
}

void checkAxis(const PageFrame& f, const AxisCase& c, bool horizontal) {
  SCOPED_TRACE(describe(c) + (horizontal ? " across" : " down"));
  const auto cells = spans(f, horizontal);
  // The usable span runs from the margin, plus the header when going down, to the length less the
  // margin and, going down, the footer: length 40, margin 3 and bands 7/3 give 10 to 34.
  const int first = c.margin + (horizontal ? 0 : c.before);
  const int last = c.length - c.margin - (horizontal ? 0 : c.after);
  int shortest = INT32_MAX, longest = 0;  // of the cells
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto [start, end] = cells[i];
    ASSERT_LE(start, end) << "cell " << i;
    ASSERT_LE(end, c.length) << "cell " << i << " leaves the page";
    // When margins and bands use up the page, every cell must be empty rather than squeezed into
    // them.
    if (last > first) {
      ASSERT_GE(start, first) << "cell " << i << " reaches into the margin or band";
      ASSERT_LE(end, last) << "cell " << i << " reaches into the margin or band";
    } else {
      ASSERT_EQ(start, end) << "cell " << i << " drawn where margin and bands leave no room";
    }
    shortest = std::min(shortest, end - start);
    longest = std::max(longest, end - start);
    if (i > 0) {
      ASSERT_GE(start, cells[i - 1].second) << "cell " << i << " overlaps its neighbour";
    }
  }
  // Where there is room for every gap and a pixel per cell, the spacing is exact.
  if (last - first >= c.count * (c.gap + 1)) {
    ASSERT_EQ(cells.front().first, first);
    // For example, length 100, margin 1, 3 cells and gap 5 leave 98 inner pixels, and 88 after two
    // gaps; that can only pass as three cells of 29 with one gap widened to 6.
    ASSERT_EQ(cells.back().second, last) << "lost to rounding at the far edge";
    ASSERT_EQ(longest, shortest) << "cells of different sizes";
    for (std::size_t i = 1; i < cells.size(); ++i) {
      const int gap = cells[i].first - cells[i - 1].second;
      ASSERT_TRUE(gap == c.gap || gap == c.gap + 1) << "gap " << i << " is " << gap;
    }
  }
}

}  // namespace

TEST(PageGeometry, DesignedCellsAcrossShareThePageExactly) {
  sweepDesigned([](const AxisCase& c) {
    if (c.gap == 0 && c.margin == 0) return;  // bands lie across the page: this axis stays plain
    // Across, the bands are zeroed because they take room only going down.
    checkAxis(across(c), {c.length, c.count, c.gap, c.margin, 0, 0}, true);
  });
}

TEST(PageGeometry, DesignedCellsDownShareWhatTheBandsLeaveExactly) {
  sweepDesigned([](const AxisCase& c) { checkAxis(down(c), c, false); });
}

// With no gap, margin or band the cells are the grid's as it has always made them: corners at the
// exact pitch rounded per cell (halves to even), each the size the cell fields hold.
TEST(PageGeometry, PlainGridKeepsTheCornersAndCellSizeOfTheFields) {
  // Width steps by 7 and height is half the width plus one, so many pitches are fractional and
  // exercise the rounding.
  for (int width = 1; width <= 700; width += 7)
    for (int columns = 1; columns <= 6; ++columns)
      for (int rows = 1; rows <= 4; ++rows) {
        PageFrame f;
        f.page = QSize(width, width / 2 + 1);
        f.columns = columns;
        f.rows = rows;
        // plainCell is the truncated pitch, as the cell fields hold it, while corners come from
        // the exact pitch rounded, so a cell's start and its size are rounded differently.
        f.plainCell = QSize(width / columns, (width / 2 + 1) / rows);
        for (int i = 0; i < columns * rows; ++i) {
          // Each corner is its index times the exact real pitch, rounded once, not a sum of
          // rounded pitches.
          const int x = *number_text::toInt32((i % columns) * (double(f.page.width()) / columns));
          const int y = *number_text::toInt32((i / columns) * (double(f.page.height()) / rows));
          ASSERT_EQ(cellRect(f, i), QRect(QPoint(x, y), f.plainCell)) << width << " / " << columns << " cell " << i;
          ASSERT_EQ(pictureRect(f, i), cellRect(f, i));
          ASSERT_TRUE(captionRect(f, i).isEmpty());
        }
      }
}

TEST(PageGeometry, PlainHalvesRoundToEvenAsTheGridAlwaysDid) {
  PageFrame f;
  f.page = QSize(641, 479);
  f.columns = 2;
  f.rows = 2;
  f.plainCell = QSize(320, 240);
  EXPECT_EQ(cellRect(f, 3), QRect(320, 240, 320, 240));  // 320.5 and 239.5
}

TEST(PageGeometry, CaptionBandIsTakenFromTheBottomOfEachCell) {
  PageFrame f;
  f.page = QSize(1000, 600);
  f.columns = 3;
  f.rows = 2;
  f.gap = 10;
  f.margin = 20;
  f.captionHeight = 18;
  f.plainCell = QSize(333, 300);
  for (int i = 0; i < 6; ++i) {
    const QRect cell = cellRect(f, i), picture = pictureRect(f, i), caption = captionRect(f, i);
    EXPECT_EQ(picture.topLeft(), cell.topLeft());
    EXPECT_EQ(picture.width(), cell.width());
    EXPECT_EQ(caption.height(), 18);
    // bottom() is the last row inside a QRect, so bottom() + 1 equal to caption.top() means
    // picture and caption touch without overlap.
    EXPECT_EQ(picture.bottom() + 1, caption.top());
    EXPECT_EQ(caption.bottom(), cell.bottom());
  }
  f.captionHeight = 1000;  // more than the cell: no picture area, the band is the cell
  EXPECT_TRUE(pictureRect(f, 0).isEmpty());
  EXPECT_EQ(captionRect(f, 0), cellRect(f, 0));
}

TEST(PageGeometry, HeaderAndFooterSitInsideTheMarginAboveAndBelowTheCells) {
  PageFrame f;
  f.page = QSize(800, 1000);
  f.columns = 2;
  f.rows = 3;
  f.margin = 16;
  f.headerHeight = 30;
  f.footerHeight = 24;
  f.plainCell = QSize(400, 333);
  // The bands span the width inside the 16 margin, 800 - 32 = 768; cells start below the header at
  // 16 + 30 = 46, and the last cell ends where the footer begins, 1000 - 16 - 24 = 960.
  EXPECT_EQ(headerRect(f), QRect(16, 16, 768, 30));
  EXPECT_EQ(footerRect(f), QRect(16, 1000 - 16 - 24, 768, 24));
  EXPECT_EQ(cellRect(f, 0).top(), 46);
  EXPECT_EQ(cellRect(f, 5).bottom() + 1, 1000 - 16 - 24);
}

// Margins of 8 on a page of 10 leave no inner room, so all nine cells are empty, yet each keeps
// its corner on the page.
TEST(PageGeometry, NoRoomLeavesEmptyCellsOnThePage) {
  PageFrame f;
  f.page = QSize(10, 10);
  f.columns = 3;
  f.rows = 3;
  f.margin = 8;
  f.gap = 4;
  f.plainCell = QSize(3, 3);
  for (int i = 0; i < 9; ++i) {
    const QRect cell = cellRect(f, i);
    EXPECT_TRUE(cell.isEmpty()) << i;
    EXPECT_TRUE(QRect(0, 0, 10, 10).contains(cell.topLeft())) << i;
  }
}

// The band is one and a half times the text size: 12 gives 18, and 13 × 1.5 = 19.5 gives 20.
TEST(PageGeometry, TextBandIsHalfAgainTheTextSize) {
  EXPECT_EQ(textBandHeight(0), 0);
  EXPECT_EQ(textBandHeight(12), 18);
  EXPECT_EQ(textBandHeight(13), 20);
}

// For every area and natural size, the cover rectangle must reach all four edges, match the area
// in at least one side, be centred within a pixel and keep the natural aspect within the error
// that whole-pixel sides allow.
TEST(PageGeometry, CoverRectCoversTheAreaCentredWithTheAspectKept) {
  for (int aw = 1; aw <= 90; aw += 4)
    for (int ah = 1; ah <= 90; ah += 5)
      for (const QSize natural : {QSize(640, 480), QSize(480, 640), QSize(1000, 100), QSize(7, 7), QSize(33, 1)}) {
        SCOPED_TRACE(std::to_string(aw) + "x" + std::to_string(ah) + " by " + std::to_string(natural.width()) + "x" +
                     std::to_string(natural.height()));
        const QRect r = coverRect(QSize(aw, ah), natural);
        ASSERT_LE(r.left(), 0);
        ASSERT_LE(r.top(), 0);
        ASSERT_GE(r.left() + r.width(), aw);
        ASSERT_GE(r.top() + r.height(), ah);
        ASSERT_TRUE(r.width() == aw || r.height() == ah) << "larger than covering needs";
        ASSERT_LE(std::abs(2 * r.left() + r.width() - aw), 1) << "not centred across";
        ASSERT_LE(std::abs(2 * r.top() + r.height() - ah), 1) << "not centred down";
        const double aspect = double(natural.width()) / natural.height();
        // Rounding each side by up to a pixel moves the ratio by about aspect × (1/w + 1/h); the
        // 1e-9 covers cases that come out exact.
        ASSERT_NEAR(double(r.width()) / r.height(), aspect, aspect * (1.0 / r.width() + 1.0 / r.height()) + 1e-9);
      }
  // An empty natural size gives an empty rectangle.
  EXPECT_TRUE(coverRect(QSize(10, 10), QSize()).isEmpty());
}

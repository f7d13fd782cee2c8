/*
 * Builds the page geometry's frame for a page design over a grid, and the decode area that every
 * picture on the page shares.
 */
#include "engine/page/DesignedFrame.h"


page_geometry::PageFrame designedFrame(const PageDesign& design, QSize page, int columns, int rows, QSize plainCell) {
  const int band = page_geometry::textBandHeight(design.captionSize);
  page_geometry::PageFrame frame;
  frame.page = page;
  frame.columns = columns;
  frame.rows = rows;
  frame.gap = design.gap;
  frame.margin = design.margin;
  // Header and footer bands exist only for non-empty texts, and both take the band height of the
  // caption size. The caption band also depends on captionLines.
  frame.headerHeight = design.header.isEmpty() ? 0 : band;
  frame.footerHeight = design.footer.isEmpty() ? 0 : band;
  frame.captionHeight = design.caption.isEmpty() ? 0 : page_geometry::captionBandHeight(design.captionSize, design.captionLines);
  frame.plainCell = plainCell;
  return frame;
}

DrawArea pictureDrawArea(const page_geometry::PageFrame& frame, PageDesign::Fitting fitting) {
  // Cell 0's picture rect stands for every cell. Fill asks for the area to be covered rather than
  // the picture fitted inside it.
  return DrawArea(page_geometry::pictureRect(frame, 0).size(), fitting == PageDesign::Fitting::Fill);
}

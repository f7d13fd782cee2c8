/*
 * Builds page geometry frames: designedFrame from a design and given sizes, formPageFrame from the
 * window's text fields, and pictureDrawArea from a frame's picture area.
 */
#include "compose/DesignedFrame.h"

#include "app/Form1.h"
#include "platform/NumberText.h"

page_geometry::PageFrame designedFrame(const PageDesign& design, QSize page, int columns, int rows, QSize plainCell) {
  const int band = page_geometry::textBandHeight(design.captionSize);
  page_geometry::PageFrame frame;
  frame.page = page;
  frame.columns = columns;
  frame.rows = rows;
  frame.gap = design.gap;
  frame.margin = design.margin;
  // Each text band is as tall as the caption size needs, and takes no room when its text is empty.
  frame.headerHeight = design.header.isEmpty() ? 0 : band;
  frame.footerHeight = design.footer.isEmpty() ? 0 : band;
  frame.captionHeight = design.caption.isEmpty() ? 0 : band;
  frame.plainCell = plainCell;
  return frame;
}

page_geometry::PageFrame formPageFrame(const Form1& form) {
  // An unreadable field reads as 0 rather than stopping, so a frame is always built.
  const auto whole = [](const TextBox& field) { return number_text::readInt32(field.text()).value_or(0); };
  const auto count = [](const TextBox& field) { return int(number_text::readInt16(field.text()).value_or(0)); };
  return designedFrame(form.pageDesign(), QSize(whole(form.textSizeX), whole(form.textSizeY)), count(form.textTATE),
                       count(form.textYOKO), QSize(whole(form.textThWidth), whole(form.textThHeight)));
}

DrawArea pictureDrawArea(const page_geometry::PageFrame& frame, PageDesign::Fitting fitting) {
  return DrawArea(page_geometry::pictureRect(frame, 0).size(), fitting == PageDesign::Fitting::Fill);
}

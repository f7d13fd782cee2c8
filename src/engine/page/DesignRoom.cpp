#include "engine/page/DesignRoom.h"

#include "engine/page/DesignedFrame.h"
#include "engine/page/GridTexts.h"

#include <functional>

namespace design_room {

namespace {

using Vary = std::function<page_geometry::PageFrame(int value)>;

// The largest value in [0, upTo] whose frame leaves room, room shrinking as the value grows; -1
// when not even 0 does.
int largestLeavingRoom(const Vary& frameWith, int upTo) {
  if (!leavesRoom(frameWith(0))) return -1;
  int low = 0, high = upTo;
  while (low < high) {
    const int middle = low + (high - low + 1) / 2;
    if (leavesRoom(frameWith(middle)))
      low = middle;
    else
      high = middle - 1;
  }
  return low;
}

}  // namespace

bool leavesRoom(const page_geometry::PageFrame& frame) {
  const int last = frame.columns * frame.rows - 1;
  if (last < 0) return false;
  return !page_geometry::pictureRect(frame, 0).isEmpty() && !page_geometry::pictureRect(frame, last).isEmpty();
}

QString problem(const PageDesign& design, const page_geometry::PageFrame& frame, int upTo) {
  if (leavesRoom(frame)) return {};
  // A grid with no room even without gaps, margin or texts is the grid's to say, not the design's.
  PageDesign bare = design;
  bare.gap = bare.margin = 0;
  bare.caption = bare.header = bare.footer = QString();
  if (!leavesRoom(designedFrame(bare, frame.page, frame.columns, frame.rows, frame.plainCell))) return {};
  const auto with = [&](auto change) {
    return [&, change](int value) {
      PageDesign varied = design;
      change(varied, value);
      return designedFrame(varied, frame.page, frame.columns, frame.rows, frame.plainCell);
    };
  };
  const int gap = largestLeavingRoom(with([](PageDesign& d, int v) { d.gap = v; }), upTo);
  if (gap >= 0 && gap < design.gap) return grid_texts::gapLeavesNoRoom(gap);
  const int margin = largestLeavingRoom(with([](PageDesign& d, int v) { d.margin = v; }), upTo);
  if (margin >= 0 && margin < design.margin) return grid_texts::marginLeavesNoRoom(margin);
  const int textSize = largestLeavingRoom(with([](PageDesign& d, int v) { d.captionSize = std::max(v, 1); }), upTo);
  return grid_texts::textLeavesNoRoom(std::max(textSize, 1));
}

}  // namespace design_room

#pragma once

#include "engine/feeds/DropOptions.h"
#include "engine/page/PageDesign.h"
#include "engine/sinks/PageFormat.h"

#include <optional>

// Every setting beyond the window's designed controls, as values: the page design, how the files
// of a drop are gathered, and a page format chosen beyond the two option buttons.
struct PageOptions {
  PageDesign design;
  DropOptions drop;
  std::optional<PageFormat> formatBeyondButtons;

  bool operator==(const PageOptions&) const = default;
};

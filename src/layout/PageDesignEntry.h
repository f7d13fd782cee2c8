#pragma once

#include "app/PageDesign.h"

#include <QSize>
#include <QString>

#include <optional>

class Form1;

// The page-design dialog's fields as the user fills them, without the widgets: what a design
// shows in them, what they come to, and how the result goes into the form.
struct PageDesignEntry {
  int gap = 0;
  int margin = 0;
  QString background;  // "#rrggbb" or an SVG colour name
  bool fill = false;
  QString caption;
  int captionSize = 12;
  QString header, footer;
  QString paper;       // a paper's name; empty for none
  bool landscape = false;
  int dpi = 0;         // 0: none
};

PageDesignEntry entryFor(const PageDesign& design);

// The design the fields stand for, or why they cannot be taken (the message to show).
struct PageDesignReading {
  std::optional<PageDesign> design;
  QString error;
};
PageDesignReading readEntry(const PageDesignEntry& entry);

// Takes the design into the form. A paper writes the page's size fields as typing would, so
// their handlers run and the grid is applied anew before the next drop.
void applyPageDesign(Form1& form, const PageDesign& design);

#pragma once

#include "engine/page/PageDesign.h"

#include <QSize>
#include <QString>

#include <optional>

class Form1;

// The page-design dialog's fields as the user fills them, without the widgets: what a design
// shows in them, what they come to, and how the result goes into the form.
struct PageDesignEntry {
  Length gap;  // pixels, or a real unit the resolution turns into pixels
  Length margin;
  QString background;  // "#rrggbb" or an SVG colour name
  bool fill = false;
  QString caption;
  Length captionSize{12};
  QString header, footer;
  QString paper;       // a paper's name; empty for none
  bool landscape = false;
  int dpi = 0;         // 0: none
};

// Makes the page the paper at dpi (kDefaultDpi for 0): the page-size mode is chosen and the width
// and height fields are written as typing them would, so the cell fields follow; the page design
// then names the paper and the dpi every saved page stores. False, with nothing changed, for an
// unknown paper, a negative dpi, or a size the fields cannot hold.
bool applyPaper(Form1& form, const QString& paper, int dpi);

PageDesignEntry entryFor(const PageDesign& design);

// The design the fields stand for, or why they cannot be taken (the message to show).
struct PageDesignReading {
  std::optional<PageDesign> design;
  QString error;
};
// Lengths in real units stay unresolved: the dialog's other fields may still change the design.
PageDesignReading readEntry(const PageDesignEntry& entry);

// Takes the design into the form. A paper newly chosen (or at another dpi) writes the page's
// size fields as typing would, so their handlers run; a paper kept leaves sizes typed since as
// they are.
void applyPageDesign(Form1& form, const PageDesign& design);

// What a preview at most box pixels large draws for the design on the form's page (the paper's,
// or the size fields'): the page scaled down to the box with gaps, margin and text alike (each
// at least a pixel where it is not 0), never up. Empty size when the fields give no page.
struct PreviewPage {
  PageDesign design;
  QSize size;
  int columns = 0, rows = 0;
};
PreviewPage previewPage(const Form1& form, const PageDesign& design, QSize box);

// Why the design leaves the pictures of the form's page no room, with the largest the size at
// fault may be; empty when it leaves room.
QString roomProblem(const Form1& form, const PageDesign& design);

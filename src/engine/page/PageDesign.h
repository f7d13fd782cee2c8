#pragma once

#include "engine/page/Length.h"

#include <QColor>
#include <QString>

#include <optional>

// How a page is designed beyond its grid: spacing, background, fitting, text on the sheet, the
// paper it is meant for and the title of a document of such pages. Every default leaves a page
// exactly as the grid alone makes it.
struct PageDesign {
  enum class Fitting { Fit, Fill };
  // Where a covering picture is cut: evenly on both sides, or away from what draws the eye.
  enum class Crop { Centre, Attention };

  int gap = 0;      // pixels between neighbouring cells
  int margin = 0;   // pixels around the grid, on every side
  QColor background = QColor(0, 0, 0);  // bands, gaps and margin
  Fitting fitting = Fitting::Fit;       // whole picture with bands, or the cell covered
  Crop crop = Crop::Centre;             // of a covering picture
  QString caption;  // template of the line under each picture; empty for none
  int captionSize = 12;  // pixels
  int captionLines = 1;  // the most lines a caption wraps onto before it is cut short
  QString font;          // the family of the texts; empty for Noto Sans CJK JP
  QColor textColour;     // invalid: black or white, whichever contrasts with the background
  QString header;   // templates of the page's top and bottom lines; empty for none
  QString footer;
  QString paper;    // a paper name ("A4", "A4-landscape"); empty: the page is sized in pixels
  int dpi = 0;      // dots per inch written into saved pages; 0 keeps the files as they were
  int frame = 0;    // pixels of line around each picture; 0 for none
  QColor frameColour = QColor(255, 255, 255);
  QString title;    // the title a PDF of the pages carries; empty: the file's name without extension
  int videoFrames = 0;  // cells each video is spread over, frames at even intervals; 0: one, its representative frame

  // Gap, margin, caption size and frame given in millimetres, inches or points, kept as given so
  // they are stored so; their pixels above follow once the resolution is known (resolveLengths).
  struct RealLengths {
    std::optional<Length> gap, margin, captionSize, frame;
    bool operator==(const RealLengths&) const = default;
  };
  RealLengths real;

  bool operator==(const PageDesign&) const = default;
};

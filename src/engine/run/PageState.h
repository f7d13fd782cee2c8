#pragma once

#include "engine/page/PlacedCell.h"

#include <QList>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>

// A partly filled page kept from one start to the next: what is needed to build it again from
// its files, and carry on with it.
struct PageState {
  std::int16_t page = 1;
  QString folder;      // the save folder, as its field held it
  QSize grid;          // columns x rows the page was built on
  QSize cell;          // the cell size in pixels
  std::int16_t filled = 0;  // cells counted as filled (the next file goes into this one)
  QList<PlacedCell> cells;  // index and path of each cell that shows a picture
  // The file dealt with last, kept with the page so that a stop before its name reaches a
  // watch's journal still knows it: a file that filled the page is on no kept page.
  QString lastFile;

  bool operator==(const PageState&) const = default;
};

// Where the window keeps its page: beside the settings file, in the user's configuration folder.
QString pageStatePath();

// Writes the state atomically (a temporary renamed over the file); the reason on failure.
QString writePageState(const QString& path, const PageState& state);

// The state read back. No file is neither a state nor a problem; a file that cannot be read or
// makes no sense gives the reason, and no state. A state is refused whole, at once, when it lists
// more cells than its page has, a cell twice, or a field it does not know: it is never half taken
// and never decoded entry by entry.
struct PageStateRead {
  std::optional<PageState> state;
  QString problem;
};
PageStateRead readPageState(const QString& path);

// Removes the kept page; nothing happens when there is none.
void forgetPageState(const QString& path);

#pragma once

#include "engine/run/PageState.h"

#include <QString>

// What a watched folder places its files into: the page engine's run without a window, or the
// window's page. The watch decides what is kept and recorded; this places and tells.
class WatchedPage {
 public:
  virtual ~WatchedPage() = default;

  // What became of a file handed over.
  enum class Placed {
    Done,         // placed (or found unreadable), and the pages it filled saved
    PageStuck,    // placed, but the page it filled could not be written: it stays, to be kept
    Interrupted,  // the program is closing: the file is not on the page, and is placed again later
  };
  virtual Placed place(const QString& path) = 0;
  // The page being built, to keep for the next start.
  virtual PageState state() const = 0;
};

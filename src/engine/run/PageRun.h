#pragma once

#include "engine/run/PageState.h"
#include "engine/sinks/PageSink.h"

#include <QStringList>

#include <cstdint>
#include <functional>

class CancelToken;
class PageComposer;
class PageOutput;
class PageQuestions;

// Pictures placed page after page without a window: each file of a feed loaded and placed in the
// next cell; a full page saved (or asked about), the page number advanced and the canvas emptied.
// One run may be fed many times (a drop, then each file of a watch): the running number, the
// page being built and a PDF being gathered carry on from one to the next until end().
class PageRun {
 public:
  struct Settings {
    int cellsPerPage = 1;
    std::int16_t firstPage = 1;
    bool autoSave = true;  // a full page is saved without asking
    int quality = 80;
  };
  // How a feeding ended.
  enum class Ended { AllPlaced, Cancelled, PageNotWritten, LastPage };

  PageRun(PageComposer& composer, PageOutput& output, PageQuestions& questions, CancelToken& cancel,
          const Settings& settings);

  // Where the files placed come from: a drop, whose pages can be counted, or a watch, whose
  // files arrive one by one.
  enum class Feed { Drop, Watch };
  // Places the files in order until they are all placed, the run is cancelled (checked before
  // each file, so a file begun is always finished) or a page cannot be turned. Once a page could
  // not be turned, nothing more is placed.
  Ended place(const QStringList& paths, Feed feed = Feed::Drop);
  // Carries on with a page kept from an earlier run: its number, and its files placed again in
  // their cells (those missing now leave theirs empty). A page kept full is turned at once.
  // Returns the files that could not be placed again.
  QStringList resume(const PageState& state);
  // The page being built as a state to keep, on the grid and cell size given.
  PageState state(QSize grid, QSize cell) const;
  // Saves the partly filled page, if any cell is filled. The page stays, to be kept.
  SaveOutcome savePartialPage();
  // The run is over: a sink that gathers pages writes them now.
  SaveOutcome end();

  int cellCount() const { return cellCount_; }
  std::int16_t pageNumber() const { return page_; }

  std::function<void(const QString& path)> onPlaced;
  std::function<void(const QString& path, const QString& reason)> onUnreadable;
  // Placed, from only part of its data.
  std::function<void(const QString& path, const QString& reason)> onReadInPart;
  // Everything a file brought about is done: placed or found unreadable, and a page it filled
  // saved and turned.
  std::function<void(const QString& path)> onFileDone;

 private:
  Ended turnPage();
  SinkResult savePage();
  void encodeFinishedRows();

  PageComposer& composer_;
  PageOutput& output_;
  PageQuestions& questions_;
  CancelToken& cancel_;
  Settings settings_;
  std::int16_t page_;
  int cellCount_ = 0;
  bool stuck_ = false;
};

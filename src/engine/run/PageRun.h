#pragma once

#include "engine/run/PageState.h"
#include "engine/sinks/PageSink.h"
#include "platform/PictureFile.h"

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
// page being built and a PDF being gathered carry on from one to the next until end(). The window
// runs one for each drop, starting from its canvas as it stands, and follows it through the hooks.
class PageRun {
 public:
  struct Settings {
    int cellsPerPage = 1;
    std::int16_t firstPage = 1;
    bool autoSave = true;  // a full page is saved without asking
    int quality = 80;
    int filled = 0;  // cells of the canvas filled already: the run starts from the page as it stands
  };
  // How a feeding ended.
  enum class Ended { AllPlaced, Cancelled, PageNotWritten, LastPage };

  PageRun(PageComposer& composer, PageOutput& output, PageQuestions& questions, CancelToken& cancel,
          const Settings& settings);

  // Where the files placed come from: a drop, whose pages can be counted, or a watch, whose
  // files arrive one by one.
  enum class Feed { Drop, Watch };
  // Places the files in order until they are all placed, the run is cancelled (checked before
  // each file, so a file begun is always finished; and by keepGoing after each placement) or a
  // page cannot be turned. A page left full by a save that failed is turned before anything else
  // is placed; while it cannot be, nothing is placed.
  Ended place(const QStringList& paths, Feed feed = Feed::Drop);
  // The same for the cells of the files (see cellFilesOf).
  Ended place(const QList<PictureFile>& cells, Feed feed = Feed::Drop);
  // How many cells the last feeding dealt with (placed, or passed over with their file).
  qsizetype handled() const { return handled_; }
  // The partly filled page saved and turned as a full page is, once its question was answered Yes.
  Ended turnPartialPage();
  // Carries on from the page as the front end now has it: its number, its filled cells and its
  // cells per page, which its own commands (a reset, the page number typed) may have changed
  // while it let events run.
  void carryOnFrom(std::int16_t page, int filled, int cellsPerPage);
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
  int cellsPerPage() const { return settings_.cellsPerPage; }
  std::int16_t pageNumber() const { return page_; }

  std::function<void(const QString& path)> onPlaced;
  std::function<void(const QString& path, const QString& reason)> onUnreadable;
  // Placed, from only part of its data.
  std::function<void(const QString& path, const QString& reason)> onReadInPart;
  // After a placement, before its cell counts: false ends the feeding there (Cancelled), the
  // picture drawn but its cell not counted.
  std::function<bool()> keepGoing;
  // A placed cell counted, and the page it filled turned.
  std::function<void(const QString& path)> onCounted;
  // A full page left the canvas: saved (Saved, or OverwriteDeclined when the file of its name was
  // kept, the page number advancing either way), or emptied unsaved on No (Declined, the page
  // number staying).
  enum class Turn { Saved, OverwriteDeclined, Declined };
  std::function<void(Turn turn)> onPageTurned;

 private:
  Ended turnPage(bool asked = false);
  SinkResult savePage();
  void encodeFinishedRows();

  PageComposer& composer_;
  PageOutput& output_;
  PageQuestions& questions_;
  CancelToken& cancel_;
  Settings settings_;
  std::int16_t page_;
  int cellCount_ = 0;
  qsizetype handled_ = 0;
};

/*
 * Drives a PageComposer and a PageOutput cell by cell. place() puts each cell into the next free
 * slot, counts it, passes finished rows to the sink and turns the page when it fills. turnPage()
 * saves or discards the page, empties the composer and canvas, and advances the page number.
 * PageQuestions and the CancelToken decide whether pages are saved and whether feeding goes on.
 * The page number and cell count persist across feedings, resume() and state().
 */
#include "engine/run/PageRun.h"

#include "engine/compose/PageComposer.h"
#include "engine/feeds/CellFiles.h"
#include "engine/run/CancelToken.h"
#include "engine/run/PageQuestions.h"
#include "engine/sinks/PageOutput.h"
#include "platform/PictureBox.h"

PageRun::PageRun(PageComposer& composer, PageOutput& output, PageQuestions& questions, CancelToken& cancel,
                 const Settings& settings)
    : composer_(composer), output_(output), questions_(questions), cancel_(cancel), settings_(settings),
      page_(settings.firstPage), cellCount_(settings.filled) {}

PageRun::Ended PageRun::place(const QStringList& paths, Feed feed) {
  return place(cellFilesOf(paths, composer_.design().videoFrames), feed);
}

PageRun::Ended PageRun::place(const QList<PictureFile>& cells, Feed feed) {
  handled_ = 0;
  // A page still full after a failed save is turned first; while that turn keeps failing, nothing
  // is placed.
  if (cellCount_ >= settings_.cellsPerPage)
    if (const Ended turned = turnPage(); turned != Ended::AllPlaced) return turned;
  // Only a drop gives its cell count up front; a watch clears any earlier drop count.
  if (feed == Feed::Drop) composer_.countDropPages(page_, cellCount_, cells.size(), settings_.cellsPerPage);
  else composer_.forgetDropPages();
  composer_.expect(cells);
  Ended ended = Ended::AllPlaced;
  for (qsizetype at = 0; at < cells.size();) {
    if (cancel_.requested()) {
      ended = Ended::Cancelled;
      break;
    }
    const QString& path = cells[at].path;
    const PageComposer::Placement placement = composer_.place(cells[at], cellCount_, page_);
    if (!placement.placed) {
      // The later frames of a video that fails would fail alike: they are passed over.
      handled_ = at = nextFileAfter(cells, at);
      if (onUnreadable) onUnreadable(path, placement.reason);
      continue;
    }
    handled_ = at + 1;
    if (!placement.reason.isEmpty() && onReadInPart) onReadInPart(path, placement.reason);
    if (onPlaced) onPlaced(path);
    // Stopping here leaves the drawn cell uncounted, so the next placement reuses its index.
    if (keepGoing && !keepGoing()) {
      ended = Ended::Cancelled;
      break;
    }
    ++cellCount_;
    // This must follow the increment: the finished rows end at the top of the next cell.
    encodeFinishedRows();
    if (cellCount_ == settings_.cellsPerPage) {
      ended = turnPage();
      if (ended != Ended::AllPlaced) break;
    }
    // Called after any turn, once the page this cell filled has been turned.
    if (onCounted) onCounted(path);
    ++at;
  }
  composer_.stopExpecting();
  return ended;
}

// Cells fill row by row, so the rows above the next cell's are final.
void PageRun::encodeFinishedRows() {
  PictureBox& canvas = composer_.canvas();
  const int finished = cellCount_ < settings_.cellsPerPage ? page_geometry::cellRect(composer_.frame(), cellCount_).top()
                                                           : canvas.pixelSize().height();
  output_.sink().rowsFinished(canvas, finished, settings_.quality, composer_.design().dpi);
}

SinkResult PageRun::savePage() {
  return output_.page(FullPage{composer_.canvas(), page_, composer_.filledCells(cellCount_), settings_.quality,
                               composer_.design().dpi, composer_.design().paper, composer_.design().title});
}

// The page is full: saved, or emptied unsaved when the answer is No (its number then stays). A page
// not written stays on the canvas; the last page number there is cannot advance.
PageRun::Ended PageRun::turnPage(bool asked) {
  Turn turn = Turn::Declined;
  // asked skips the question because its Yes was already given; a No skips saving but still
  // empties the page.
  if (asked || settings_.autoSave || questions_.saveFullPage()) {
    const SaveOutcome outcome = savePage().outcome;
    // The page stays on the canvas with its cells counted, so the next place() tries the turn
    // again.
    if (outcome == SaveOutcome::Failed) return Ended::PageNotWritten;
    // A declined overwrite during cancelling stops the run without emptying the page.
    if (outcome == SaveOutcome::OverwriteDeclined && cancel_.requested()) return Ended::Cancelled;
    turn = outcome == SaveOutcome::OverwriteDeclined ? Turn::OverwriteDeclined : Turn::Saved;
  }
  cellCount_ = 0;
  composer_.forgetCells();
  composer_.canvas().clearPicture();
  output_.files().setOwnPage(std::nullopt);
  // 32767 is the largest int16 page number; once that page is saved, the run ends with LastPage.
  const bool lastPage = turn != Turn::Declined && page_ == 32767;
  if (turn != Turn::Declined && !lastPage) ++page_;
  if (onPageTurned) onPageTurned(turn);
  if (!lastPage) return Ended::AllPlaced;
  questions_.lastPageReached();
  return Ended::LastPage;
}

void PageRun::carryOnFrom(std::int16_t page, int filled, int cellsPerPage) {
  page_ = page;
  cellCount_ = filled;
  settings_.cellsPerPage = cellsPerPage;
}

PageRun::Ended PageRun::turnPartialPage() {
  if (cellCount_ == 0) return Ended::AllPlaced;
  return turnPage(/*asked=*/true);
}

SaveOutcome PageRun::savePartialPage() {
  if (cellCount_ == 0) return SaveOutcome::Written;
  return savePage().outcome;
}

QStringList PageRun::resume(const PageState& state) {
  page_ = state.page;
  output_.files().setOwnPage(state.page);
  composer_.forgetCells();
  composer_.canvas().clearPicture();
  QStringList missing;
  for (const PlacedCell& cell : state.cells)
    if (!composer_.place(cell.file(), cell.index, page_).placed) missing << cell.path;
  // The count comes from filled, not from what was placed again, so missing files leave gaps and
  // later cells keep their places.
  cellCount_ = state.filled;
  encodeFinishedRows();
  if (cellCount_ >= settings_.cellsPerPage) turnPage();
  return missing;
}

PageState PageRun::state(QSize grid, QSize cell) const {
  PageState kept;
  kept.page = page_;
  kept.folder = output_.files().naming().folder;
  kept.grid = grid;
  kept.cell = cell;
  kept.filled = std::int16_t(cellCount_);
  kept.cells = composer_.filledCells(cellCount_);
  return kept;
}

SaveOutcome PageRun::end() { return output_.end().outcome; }

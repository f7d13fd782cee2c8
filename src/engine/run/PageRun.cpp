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
      page_(settings.firstPage) {
  composer_.restartNumbering();
}

PageRun::Ended PageRun::place(const QStringList& paths, Feed feed) {
  if (stuck_) return Ended::PageNotWritten;
  const QList<PictureFile> cells = cellFilesOf(paths, composer_.design().videoFrames);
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
      if (onUnreadable) onUnreadable(path, placement.reason);
      if (onFileDone) onFileDone(path);
      at = nextFileAfter(cells, at);
      continue;
    }
    if (!placement.reason.isEmpty() && onReadInPart) onReadInPart(path, placement.reason);
    if (onPlaced) onPlaced(path);
    ++cellCount_;
    encodeFinishedRows();
    if (cellCount_ == settings_.cellsPerPage) {
      ended = turnPage();
      if (ended != Ended::AllPlaced) {
        stuck_ = true;
        break;
      }
    }
    if (endsItsFile(cells, at) && onFileDone) onFileDone(path);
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

// The page is full: saved, or emptied unsaved when the answer is No. A page not written stays on
// the canvas; the last page number there is cannot advance.
PageRun::Ended PageRun::turnPage() {
  if (settings_.autoSave || questions_.saveFullPage()) {
    const SaveOutcome outcome = savePage().outcome;
    if (outcome == SaveOutcome::Failed) return Ended::PageNotWritten;
    if (outcome == SaveOutcome::OverwriteDeclined && cancel_.requested()) return Ended::Cancelled;
  }
  cellCount_ = 0;
  composer_.forgetCells();
  composer_.canvas().clearPicture();
  output_.files().setOwnPage(std::nullopt);
  if (page_ == 32767) {
    questions_.lastPageReached();
    return Ended::LastPage;
  }
  ++page_;
  return Ended::AllPlaced;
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
  cellCount_ = state.filled;
  encodeFinishedRows();
  if (cellCount_ >= settings_.cellsPerPage && turnPage() != Ended::AllPlaced) stuck_ = true;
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

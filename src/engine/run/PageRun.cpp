#include "engine/run/PageRun.h"

#include "engine/compose/PageComposer.h"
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

PageRun::Ended PageRun::place(const QStringList& paths) {
  if (stuck_) return Ended::PageNotWritten;
  composer_.expect(paths);
  Ended ended = Ended::AllPlaced;
  for (const QString& path : paths) {
    if (cancel_.requested()) {
      ended = Ended::Cancelled;
      break;
    }
    const PageComposer::Placement placement = composer_.place(path, cellCount_, page_);
    if (!placement.placed) {
      if (onUnreadable) onUnreadable(path, placement.reason);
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

SaveOutcome PageRun::savePage() {
  return output_
      .page(FullPage{composer_.canvas(), page_, composer_.filledCells(cellCount_), settings_.quality, composer_.design().dpi,
                     composer_.design().paper})
      .outcome;
}

// The page is full: saved, or emptied unsaved when the answer is No. A page not written stays on
// the canvas; the last page number there is cannot advance.
PageRun::Ended PageRun::turnPage() {
  if (settings_.autoSave || questions_.saveFullPage()) {
    const SaveOutcome outcome = savePage();
    if (outcome == SaveOutcome::Failed) return Ended::PageNotWritten;
    if (outcome == SaveOutcome::OverwriteDeclined && cancel_.requested()) return Ended::Cancelled;
  }
  cellCount_ = 0;
  composer_.forgetCells();
  composer_.canvas().clearPicture();
  if (page_ == 32767) {
    questions_.lastPageReached();
    return Ended::LastPage;
  }
  ++page_;
  return Ended::AllPlaced;
}

SaveOutcome PageRun::savePartialPage() {
  if (cellCount_ == 0) return SaveOutcome::Written;
  const SaveOutcome outcome = savePage();
  if (outcome == SaveOutcome::Written) {
    cellCount_ = 0;
    composer_.forgetCells();
  }
  return outcome;
}

SaveOutcome PageRun::end() { return output_.end().outcome; }

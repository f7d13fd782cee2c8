#include "window/Form1.h"
#include "window/LiveFolderTexts.h"
#include "window/WindowTexts.h"
#include "engine/feeds/CellFiles.h"
#include "engine/feeds/DropOrder.h"
#include "engine/run/CancelToken.h"
#include "engine/run/PageRun.h"
#include "platform/FilePathCommands.h"
#include "platform/MemoryPages.h"
#include "platform/NumberText.h"
#include "platform/PictureSource.h"
#include "window/UiServices.h"

#include <QDir>
#include <QFileInfo>

bool Form1::Image2_OLEDragOver(const QStringList&, bool offersFileList) {
  if (offersFileList && watching_) StatusBar1.setPanelText(1, live_texts::noDropWhileWatching());
  return offersFileList && !busy_ && !watching_;
}

// Walks the dropped files into the grid cell by cell through the page run, which turns full
// pages. It lets window events run once per file, so CANCEL, the reset, the About dialog and the
// close box work meanwhile.
void Form1::Image2_OLEDragDrop(const QStringList& dropped, bool offersFileList) {
  if (busy_ || unloaded_) {  // a drop while one runs is refused
    lastDropEnd_ = DropEnd::Interrupted;
    return;
  }
  busy_ = true;
  if (SettingsDirty) btnSet_Click();
  SetBusy(true);
  CancelRequested = false;
  // A watch is one long drop: its running number goes on from file to file.
  if (!watching_) composer_.restartNumbering();

  // What a run killed before its end left of a PDF is written first, as a file of its own.
  const QStringList leftOver = watching_ ? QStringList() : takeUpLeftOverPages(LeftOver::WriteNow).notes;
  int total = 0, done = 0;
  qsizetype handled = 0;
  PageRun::Ended ended = PageRun::Ended::AllPlaced;
  QStringList unreadable;
  QString firstReason;
  if (offersFileList) {
    const QList<PictureFile> cells = cellFilesOf(filesOfDrop(dropped, dropOptions_), pageDesign_.videoFrames);
    total = int(cells.size());
    StatusBar1.setPanelText(2, window_texts::progress(1, total));
    composer_.lay(pageFrame(), pageDesign_);
    CancelToken neverCancelled;
    PageRun run(composer_, output_, questions_, neverCancelled, runFromCanvas());
    followPageTurns(run);
    // A file read only in part is placed, and named in the note like one not read at all.
    const auto note = [&](const QString& path, const QString& reason) {
      if (unreadable.isEmpty()) firstReason = reason;
      unreadable << path;
    };
    run.onUnreadable = [&](const QString& path, const QString& reason) {
      note(path, reason);
      emit events.unreadable(path, reason);
    };
    run.onReadInPart = [&](const QString& path, const QString& reason) {
      note(path, reason);
      emit events.placedInPart(path, reason);
    };
    run.onPlaced = [&](const QString& path) {
      Image2.setPicture(&PicThumDest);
      emit events.placed(path);
      StatusBar1.setPanelText(1, path);
      StatusBar1.setPanelText(2, window_texts::progress(++done, total));
    };
    run.keepGoing = [&] {
      ui_.doEvents();
      if (CancelRequested && !unloaded_) StatusBar1.setPanelText(1, window_texts::cancelPressed());
      // The reset, the page number's reset and the grid applied again work during a drop.
      composer_.lay(pageFrame(), pageDesign_);
      run.carryOnFrom(number_text::readInt16(textPage.text()).value_or(1), CellCount, CellsPerPage);
      return !unloaded_ && !CancelRequested;
    };
    run.onCounted = [&](const QString& path) {
      CellCount = std::int16_t(run.cellCount());
      textFolder.setText(GetFolderPath(path));
      output_.files().naming() = pageNaming();
    };
    // Closed before anything was placed, the drop places nothing.
    if (!unloaded_) ended = run.place(cells, watching_ ? PageRun::Feed::Watch : PageRun::Feed::Drop);
    handled = run.handled();
    CellCount = std::int16_t(run.cellCount());
  }

  const bool stopped = ended == PageRun::Ended::PageNotWritten || ended == PageRun::Ended::LastPage;
  if (!stopped && !unloaded_ && total > CellsPerPage && CellCount != 0 && questions_.savePartialPage())
    AutoSavePage();
  // However the drop ended (CANCEL, the close box, a page that could not be saved), the pages
  // gathered for its PDF are written now; a watch's PDF is written when the watch ends.
  if (!watching_) finishPdf();
  if (total > 0 && done == 0) StatusBar1.setPanelText(2, window_texts::progress(0, total));
  // What went wrong goes into panel 1 in short; the status it replaces and the long form of each
  // note stay readable in the panel's tooltip.
  QStringList notes = leftOver, details = leftOver;
  if (stopped && handled < total) {
    notes << window_texts::dropStopped(int(total - handled));
    details << notes.last();
  }
  if (!unreadable.isEmpty()) {
    notes << window_texts::unreadableCount(unreadable.size());
    details << window_texts::unreadableNote(QFileInfo(unreadable.first()).fileName(), firstReason, unreadable.size() - 1);
  }
  if (!notes.isEmpty()) {
    const QString shown = StatusBar1.panelText(1);
    if (CancelRequested) notes.prepend(shown);
    details.prepend(StatusBar1.panelToolTip(1));
    StatusBar1.setPanelText(1, notes.join(u' '), details.join(u'\n'));
  }
  if (stopped) lastDropEnd_ = ended == PageRun::Ended::PageNotWritten ? DropEnd::PageStuck : DropEnd::LastPage;
  else lastDropEnd_ = ended == PageRun::Ended::Cancelled || unloaded_ ? DropEnd::Interrupted : DropEnd::Finished;
  SetBusy(false);
  btnJPG.setEnabled(true);
  btnBMP.setEnabled(true);
  busy_ = false;
  handBackFreeMemory();
}

// A page run over the canvas as it stands: its page number, its filled cells, the save settings
// of the window.
PageRun::Settings Form1::runFromCanvas() {
  output_.files().naming() = pageNaming();
  output_.choose({autoSaveFormat(), false, dropOptions_.pageIndex});
  return {CellsPerPage, number_text::readInt16(textPage.text()).value_or(1), chkAutoSave.value() == 1, Slider1.value(),
          CellCount};
}

// Saved, the page number advances and the canvas empties; emptied unsaved on No (or kept out of
// a file of its name), the grid is applied again as the designed window does.
void Form1::followPageTurns(PageRun& run) {
  run.onPageTurned = [this, &run](PageRun::Turn turn) {
    CellCount = 0;
    if (turn != PageRun::Turn::Saved) btnSet_Click();
    if (turn == PageRun::Turn::Declined) return;
    ui_.doEvents();
    textPage.setText(number_text::formatDecimal(run.pageNumber()));
    Image2.setPicture(&PicThumDest);
  };
}

void Form1::SetBusy(const bool& busy) {
  setMousePointer(busy ? MousePointer::Hourglass : MousePointer::Default);
  ui_.doEvents();
  frmHozon.setEnabled(!busy && !watching_);
  frmSettei.setEnabled(!busy && !watching_);
  btnCancel.setEnabled(busy || watching_);
  emit events.busyChanged(busy);
}

// Saves the page on the canvas in the automatic format, full or not, then advances the page
// number and empties the canvas. A page that cannot be written may go to another folder the user
// picks; declined, it stays on the canvas. The last page number cannot advance: the drop stops
// there rather than start again at page 1 over the first page.
void Form1::AutoSavePage() {
  CancelToken neverCancelled;
  PageRun run(composer_, output_, questions_, neverCancelled, runFromCanvas());
  followPageTurns(run);
  run.turnPartialPage();
  CellCount = std::int16_t(run.cellCount());
}

void Form1::btnCancel_Click() {
  if (!watching_) {
    CancelRequested = true;
    return;
  }
  // The file being placed is finished; the watch ends after it.
  emit events.stopWatchingRequested();
}

QSize Form1::cellSize() const {
  return QSize(number_text::readInt32(textThWidth.text()).value_or(0), number_text::readInt32(textThHeight.text()).value_or(0));
}

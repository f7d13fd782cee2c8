#include "window/Form1.h"
#include "window/LiveFolderTexts.h"
#include "window/WindowTexts.h"
#include "engine/feeds/CellFiles.h"
#include "engine/feeds/DropOrder.h"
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

// Walks the dropped files into the grid cell by cell, turning full pages. It lets window events
// run once per file, so CANCEL, the reset, the About dialog and the close box work meanwhile.
void Form1::Image2_OLEDragDrop(const QStringList& dropped, bool offersFileList) {
  if (busy_ || unloaded_) return;  // a drop while one runs is refused
  busy_ = true;
  if (SettingsDirty) btnSet_Click();
  SetBusy(true);
  CancelRequested = false;
  // A watch is one long drop: its running number goes on from file to file.
  if (!watching_) composer_.restartNumbering();

  int total = 0, done = 0, handled = 0;
  bool stopped = false;
  QStringList unreadable;
  QString firstReason;
  if (offersFileList) {
    const QList<PictureFile> cells = cellFilesOf(filesOfDrop(dropped, dropOptions_), pageDesign_.videoFrames);
    total = int(cells.size());
    StatusBar1.setPanelText(2, window_texts::progress(1, total));
    composer_.lay(pageFrame(), pageDesign_);
    if (watching_) composer_.forgetDropPages();
    else composer_.countDropPages(number_text::readInt16(textPage.text()).value_or(1), CellCount, cells.size(), CellsPerPage);
    composer_.expect(cells);
    // A page left full by a save that failed gets its turn before anything else is placed.
    if (CellCount >= CellsPerPage && !unloaded_) stopped = !handleFullPage();
    for (qsizetype at = 0, next = 0; at < cells.size(); at = next) {
      if (stopped || unloaded_) break;
      const QString& path = cells[at].path;
      const Placement placement = placeImageInCell(cells[at], CellCount);
      // The later frames of a video that fails would fail alike: they are passed over.
      next = placement.placed ? at + 1 : nextFileAfter(cells, at);
      handled = int(next);
      // A file read only in part is placed, and named in the note like one not read at all.
      if (!placement.placed || !placement.reason.isEmpty()) {
        if (unreadable.isEmpty()) firstReason = placement.reason;
        unreadable << path;
        if (placement.placed)
          emit events.placedInPart(path, placement.reason);
        else
          emit events.unreadable(path, placement.reason);
      }
      if (!placement.placed) continue;
      emit events.placed(path);
      StatusBar1.setPanelText(1, path);
      StatusBar1.setPanelText(2, window_texts::progress(++done, total));
      ui_.doEvents();
      if (unloaded_) break;
      if (CancelRequested) {
        StatusBar1.setPanelText(1, window_texts::cancelPressed());
        break;
      }
      ++CellCount;
      if (CellCount == CellsPerPage && !handleFullPage()) {
        stopped = true;
        break;
      }
      textFolder.setText(GetFolderPath(path));
    }
    composer_.stopExpecting();
  }

  if (!stopped && !unloaded_ && total > CellsPerPage && CellCount != 0 &&
      questions_.savePartialPage() &&
      AutoSavePage() == PageTurn::Turned)
    CellCount = 0;
  // However the drop ended (CANCEL, the close box, a page that could not be saved), the pages
  // gathered for its PDF are written now; a watch's PDF is written when the watch ends.
  if (!watching_) finishPdf();
  if (total > 0 && done == 0) StatusBar1.setPanelText(2, window_texts::progress(0, total));
  // What went wrong goes into panel 1 in short; the status it replaces and the long form of each
  // note stay readable in the panel's tooltip.
  QStringList notes, details;
  if (stopped && handled < total) {
    notes << window_texts::dropStopped(total - handled);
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
  SetBusy(false);
  btnJPG.setEnabled(true);
  btnBMP.setEnabled(true);
  busy_ = false;
  handBackFreeMemory();
}

// The page is full: saved at once or after a question, or emptied unsaved on No. False when the
// drop must stop: the page could not be written (it stays on the canvas, the page number
// unchanged) or the page number cannot advance.
bool Form1::handleFullPage() {
  PageTurn turn = PageTurn::Turned;
  if (chkAutoSave.value() == 1)
    turn = AutoSavePage();
  else if (questions_.saveFullPage())
    turn = AutoSavePage();
  else
    btnSet_Click();
  if (turn == PageTurn::NotWritten) return false;
  CellCount = 0;
  return turn == PageTurn::Turned;
}

void Form1::SetBusy(const bool& busy) {
  setMousePointer(busy ? MousePointer::Hourglass : MousePointer::Default);
  ui_.doEvents();
  frmHozon.setEnabled(!busy && !watching_);
  frmSettei.setEnabled(!busy && !watching_);
  btnCancel.setEnabled(busy || watching_);
  emit events.busyChanged(busy);
}

// Saves the full page in the selected format, then advances the page number and empties the
// canvas. A page that cannot be written may go to another folder the user picks; declined, it
// stays on the canvas. The last page number cannot advance: the drop stops there rather than
// start again at page 1 over the first page.
Form1::PageTurn Form1::AutoSavePage() {
  if (saveInAutoSaveFormat() == SaveOutcome::Failed) return PageTurn::NotWritten;
  ui_.doEvents();
  const auto page = number_text::readInt16(textPage.text()).value_or(1);
  const bool lastPage = page == 32767;
  if (!lastPage) textPage.setText(number_text::formatDecimal(page + 1));
  PicThumDest.clearPicture();
  Image2.setPicture(&PicThumDest);
  if (!lastPage) return PageTurn::Turned;
  questions_.lastPageReached();
  return PageTurn::LastPage;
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

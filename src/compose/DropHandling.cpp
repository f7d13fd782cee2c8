#include "app/Form1.h"
#include "app/WindowTexts.h"
#include "compose/DesignedFrame.h"
#include "compose/DropOrder.h"
#include "platform/FilePathCommands.h"
#include "platform/MemoryPages.h"
#include "platform/NumberText.h"
#include "platform/PictureSource.h"
#include "platform/UiServices.h"

#include <QDir>
#include <QFileInfo>

bool Form1::Image2_OLEDragOver(const QStringList&, bool offersFileList) const {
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
  dropNumber_ = 0;

  int total = 0, done = 0, handled = 0;
  bool stopped = false;
  QStringList unreadable;
  QString firstReason;
  if (offersFileList) {
    const QStringList paths = filesOfDrop(dropped, dropOptions_);
    total = int(paths.size());
    StatusBar1.setPanelText(2, window_texts::progress(1, total));
    pictures_.expect(paths, pictureDrawArea(formPageFrame(*this), pageDesign_.fitting));
    // A page left full by a save that failed gets its turn before anything else is placed.
    if (CellCount >= CellsPerPage && !unloaded_) stopped = !handleFullPage();
    for (const QString& path : paths) {
      if (stopped || unloaded_) break;
      ++handled;
      const Placement placement = placeImageInCell(path, CellCount);
      // A file read only in part is placed, and named in the note like one not read at all.
      if (!placement.placed || !placement.reason.isEmpty()) {
        if (unreadable.isEmpty()) firstReason = placement.reason;
        unreadable << path;
      }
      if (!placement.placed) continue;
      StatusBar1.setPanelText(1, path);
      StatusBar1.setPanelText(2, window_texts::progress(++done, total));
      ui_.doEvents();
      if (unloaded_) break;
      if (CancelRequested) {
        StatusBar1.setPanelText(1, window_texts::cancelPressed());
        break;
      }
      ++CellCount;
      encodeFinishedRows();
      if (CellCount == CellsPerPage && !handleFullPage()) {
        stopped = true;
        break;
      }
      if (saveFolder_ == SaveFolder::FollowsDrop) textFolder.setText(GetFolderPath(path));
    }
    pictures_.stop();
  }

  if (!stopped && !unloaded_ && total > CellsPerPage && CellCount != 0 &&
      ui_.askYesNo(Question::SavePartialPage, window_texts::savePartialPageQuestion(), window_texts::saveTitle()) &&
      AutoSavePage() == PageTurn::Turned)
    CellCount = 0;
  // However the drop ended (CANCEL, the close box, a page that could not be saved), the pages
  // gathered for its PDF are written now.
  if (pdfClosesWithDrop_) saveOrChooseFolder([this] { return finishPdf(); });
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
  else if (ui_.askYesNo(Question::SaveFullPage, window_texts::saveFullPageQuestion(), window_texts::saveTitle()))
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
  if (onBusyChanged) onBusyChanged(busy);
}

// Saves the full page in the selected format, then advances the page number and empties the
// canvas. A page that cannot be written may go to another folder the user picks; declined, it
// stays on the canvas. The last page number cannot advance: the drop stops there rather than
// start again at page 1 over the first page.
Form1::PageTurn Form1::AutoSavePage() {
  // A PDF page waits in a temporary file until the drop ends: another folder would not help it.
  const SaveOutcome outcome = autoSaveFormat() == PageFormat::Pdf
                                  ? saveInAutoSaveFormat()
                                  : saveOrChooseFolder([this] { return saveInAutoSaveFormat(); });
  if (outcome == SaveOutcome::Failed) return PageTurn::NotWritten;
  ui_.doEvents();
  const auto page = number_text::readInt16(textPage.text()).value_or(1);
  const bool lastPage = page == 32767;
  if (!lastPage) textPage.setText(number_text::formatDecimal(page + 1));
  PicThumDest.clearPicture();
  Image2.setPicture(&PicThumDest);
  if (!lastPage) return PageTurn::Turned;
  ui_.showMessage(window_texts::lastPageReached(), window_texts::programTitle());
  return PageTurn::LastPage;
}

Form1::SaveOutcome Form1::saveOrChooseFolder(const std::function<SaveOutcome()>& save) {
  SaveOutcome outcome = save();
  while (outcome == SaveOutcome::Failed) {
    const QString folder =
        ui_.chooseFolder(window_texts::chooseSaveFolder(), QDir::fromNativeSeparators(textFolder.text()));
    if (folder.isEmpty()) return SaveOutcome::Failed;
    textFolder.setText(AddBackslash(QDir::toNativeSeparators(folder)));
    outcome = save();
  }
  return outcome;
}

void Form1::btnCancel_Click() {
  if (!watching_) {
    CancelRequested = true;
    return;
  }
  // The file being placed is finished; the watch ends after it.
  if (onStopWatching) onStopWatching();
}

QSize Form1::cellSize() const {
  return QSize(number_text::readInt32(textThWidth.text()).value_or(0), number_text::readInt32(textThHeight.text()).value_or(0));
}

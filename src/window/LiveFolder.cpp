#include "window/LiveFolder.h"

#include "engine/feeds/FeedTexts.h"
#include "platform/FilePathCommands.h"
#include "window/Form1.h"
#include "window/LiveFolderTexts.h"
#include "window/PageResume.h"
#include "window/WindowTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

constexpr int kBusyRetryMs = 100;

}  // namespace

LiveFolder::LiveFolder(Form1& form, FolderWatcher::Timing timing, const QString& keptPagePath)
    : form_(form), timing_(timing), keptPagePath_(keptPagePath) {}

// Leaves the form's controls alone: at the window's end their views may be gone already.
LiveFolder::~LiveFolder() {
  for (const QMetaObject::Connection& connection : connections_) QObject::disconnect(connection);
}

bool LiveFolder::start(const QString& folder) {
  if (active()) return false;
  session_.emplace(static_cast<WatchedPage&>(*this), WatchSession::Setup{folder, keptPagePath_,
                                              QFileInfo(keptPagePath_).absoluteDir().filePath(QStringLiteral("watch-journal")),
                                              form_.dropOptions().placeExisting,
                                              /*keptPageIsTheWatchs=*/false, timing_});
  session_->onWaiting = [this] { placeWaiting(); };
  session_->onEnded = [this] { finish(); };
  // The pages go where the files come from from the first one on, as after a drop of them: the
  // folder the window last saved into may not be there at all.
  const QString saveFolder = form_.textFolder.text();
  form_.textFolder.setText(AddBackslash(QDir::toNativeSeparators(folder)));
  const Form1::LeftOverTaken leftOver = form_.takeUpLeftOverPages(LeftOver::CarryOn);
  QString problem = session_->open(leftOver.files);
  if (!problem.isEmpty()) problem = feed_texts::cannotWatch(folder, problem);
  else problem = session_->watch();
  if (!problem.isEmpty()) {
    form_.textFolder.setText(saveFolder);
    form_.StatusBar1.setPanelText(1, problem);
    return false;
  }
  unreadable_ = 0;
  lastInPart_.clear();
  QStringList startNotes = leftOver.notes;
  if (session_->leftAlone() > 0) startNotes << live_texts::alreadyThere(session_->leftAlone());
  alreadyThereNote_ = startNotes.join(u' ');
  WindowEvents& events = form_.events;
  connections_ = {
      QObject::connect(&events, &WindowEvents::stopWatchingRequested, &events, [this] { stop(); }),
      QObject::connect(&events, &WindowEvents::pageWritten, &events,
                       [this](const QString& path) { session_->pageWritten(path); }),
      // Counted by what the drop reports, so a page declined and emptied is never taken for a
      // file that could not be read.
      QObject::connect(&events, &WindowEvents::unreadable, &events,
                       [this](const QString&, const QString&) {
                         if (!session_->placing()) return;
                         ++unreadable_;
                         unreadableInDrop_ = true;
                       }),
      QObject::connect(&events, &WindowEvents::placedInPart, &events,
                       [this](const QString& path, const QString&) {
                         if (!session_->placing()) return;
                         lastInPart_ = QFileInfo(path).fileName();
                         unreadableInDrop_ = true;
                       }),
  };
  form_.setWatching(true);
  showStatus({});
  return true;
}

void LiveFolder::stop() {
  if (session_) session_->stop();
}

// Waits while a drop runs (the watch may start during one); its files are placed after it.
void LiveFolder::placeWaiting() {
  if (!active() || session_->placing()) return;
  if (form_.busy()) {
    QTimer::singleShot(kBusyRetryMs, &guard_, [this] { placeWaiting(); });
    return;
  }
  session_->placeWaiting();
}

WatchedPage::Placed LiveFolder::place(const QString& path) {
  unreadableInDrop_ = false;
  form_.Image2_OLEDragDrop({path}, true);
  switch (form_.lastDropEnd()) {
    case Form1::DropEnd::Finished:
      break;
    case Form1::DropEnd::PageStuck:
      return Placed::PageStuck;
    case Form1::DropEnd::LastPage:
      session_->stop();
      return Placed::Done;
    case Form1::DropEnd::Interrupted:
      return Placed::Interrupted;
  }
  showStatus(unreadableInDrop_ ? form_.StatusBar1.panelToolTip(1) : QString());
  return Placed::Done;
}

PageState LiveFolder::state() const { return keptPageOf(form_); }

void LiveFolder::finish() {
  for (const QMetaObject::Connection& connection : connections_) QObject::disconnect(connection);
  connections_.clear();
  // Closing, the window stays watching to the end: the page kept for the next start then keeps
  // its number even when no cell is filled.
  if (!form_.unloaded()) form_.setWatching(false);
  // The pages the watch gathered into a PDF are one file, written now, also as the window closes.
  form_.finishPdf();
  if (!form_.unloaded()) {
    QString status = live_texts::watchStopped(session_->folder());
    if (session_->folderGone()) status = feed_texts::folderGone(session_->folder());
    else if (!session_->failure().isEmpty()) status = session_->failure();
    form_.StatusBar1.setPanelText(1, status);
  }
  if (onEnded) onEnded(session_->folderGone());
}

void LiveFolder::showStatus(const QString& lastNote) {
  QStringList shown{live_texts::watching(session_->folder())};
  if (!alreadyThereNote_.isEmpty()) shown << alreadyThereNote_;
  if (unreadable_ > 0) shown << window_texts::unreadableCount(unreadable_);
  if (!lastInPart_.isEmpty()) shown << live_texts::placedInPart(lastInPart_);
  form_.StatusBar1.setPanelText(1, shown.join(u' '), lastNote.isEmpty() ? form_.StatusBar1.panelToolTip(1) : lastNote);
}

void Form1::setWatching(bool watching) {
  watching_ = watching;
  // A watch is one long drop: {n} counts from its first file to its last.
  if (watching) composer_.restartNumbering();
  frmHozon.setEnabled(!watching);
  frmSettei.setEnabled(!watching);
  btnCancel.setEnabled(watching);
}

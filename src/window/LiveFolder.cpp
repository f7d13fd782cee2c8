#include "window/LiveFolder.h"

#include "window/Form1.h"
#include "engine/feeds/FeedTexts.h"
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
    : form_(form), feed_(timing), keptPagePath_(keptPagePath),
      journalPath_(QFileInfo(keptPagePath).absoluteDir().filePath(QStringLiteral("watch-journal"))) {
  feed_.onWaiting = [this] { placeWaiting(); };
  feed_.onFolderGone = [this] {
    folderGone_ = true;
    stop();
  };
}

// Leaves the form's controls alone: at the window's end their views may be gone already.
LiveFolder::~LiveFolder() {
  feed_.stop();
  for (const QMetaObject::Connection& connection : connections_) QObject::disconnect(connection);
}

bool LiveFolder::start(const QString& folder) {
  if (running_) return false;
  folder_ = folder;
  if (const QString reason = feed_.start(folder, knownNames()); !reason.isEmpty()) {
    form_.StatusBar1.setPanelText(1, feed_texts::cannotWatch(folder, reason));
    return false;
  }
  running_ = true;
  stopAsked_ = folderGone_ = false;
  unreadable_ = 0;
  lastInPart_.clear();
  alreadyThereNote_ = leftAlone_ > 0 ? live_texts::alreadyThere(leftAlone_) : QString();
  WindowEvents& events = form_.events;
  connections_ = {
      QObject::connect(&events, &WindowEvents::stopWatchingRequested, &events, [this] { stop(); }),
      QObject::connect(&events, &WindowEvents::pageWritten, &events,
                       [this](const QString& path) {
                         feed_.written(path);
                         if (QFileInfo(path).absolutePath() == QDir(folder_).absolutePath())
                           journal_.record(QDir(folder_).relativeFilePath(path));
                       }),
      // Counted by what the drop reports, so a page declined and emptied is never taken for a
      // file that could not be read.
      QObject::connect(&events, &WindowEvents::unreadable, &events,
                       [this](const QString&, const QString&) {
                         if (!placing_) return;
                         ++unreadable_;
                         unreadableInDrop_ = true;
                       }),
      QObject::connect(&events, &WindowEvents::placedInPart, &events,
                       [this](const QString& path, const QString&) {
                         if (!placing_) return;
                         lastInPart_ = QFileInfo(path).fileName();
                         unreadableInDrop_ = true;
                       }),
  };
  form_.setWatching(true);
  showStatus({});
  return true;
}

void LiveFolder::stop() {
  if (!running_) return;
  stopAsked_ = true;
  feed_.stop();
  if (!placing_) finish();
}

// Waits while a drop runs (the watch may start during one); its files are placed after it.
void LiveFolder::placeWaiting() {
  if (placing_ || !running_) return;
  if (form_.busy()) {
    QTimer::singleShot(kBusyRetryMs, &guard_, [this] { placeWaiting(); });
    return;
  }
  placing_ = true;
  while (feed_.waiting() && !stopAsked_ && !form_.unloaded()) {
    unreadableInDrop_ = false;
    const QString path = feed_.takeNext();
    form_.Image2_OLEDragDrop({path}, true);
    fileDone(path);
    if (form_.unloaded()) break;
    showStatus(unreadableInDrop_ ? form_.StatusBar1.panelToolTip(1) : QString());
  }
  placing_ = false;
  if (stopAsked_) finish();
}

std::optional<QSet<QString>> LiveFolder::knownNames() {
  WatchJournal::Start start = journal_.start(journalPath_, folder_, form_.dropOptions().placeExisting);
  leftAlone_ = start.leftAlone;
  if (start.carriedOn) {
    for (const PlacedCell& cell : form_.filledCells()) start.known.insert(QDir(folder_).relativeFilePath(cell.path));
    if (const PageStateRead kept = readPageState(keptPagePath_); kept.state && !kept.state->lastFile.isEmpty())
      start.known.insert(QDir(folder_).relativeFilePath(kept.state->lastFile));
  }
  return start.known;
}

// The page is kept, naming the file just dealt with, before the name goes into the journal: a
// stop between the two leaves a name the journal lacks but the kept page has, and the next start
// knows it from there; never a name recorded for a file that no page shows.
void LiveFolder::fileDone(const QString& path) {
  keepPageForNextStart(form_, keptPagePath_, path);
  journal_.record(QDir(folder_).relativeFilePath(path));
}

void LiveFolder::finish() {
  running_ = false;
  for (const QMetaObject::Connection& connection : connections_) QObject::disconnect(connection);
  connections_.clear();
  form_.setWatching(false);
  // The pages the watch gathered into a PDF are one file, written now.
  if (!form_.unloaded()) form_.finishPdf();
  form_.StatusBar1.setPanelText(1, folderGone_ ? feed_texts::folderGone(folder_) : live_texts::watchStopped(folder_));
  if (onEnded) onEnded(folderGone_);
}

void LiveFolder::showStatus(const QString& lastNote) {
  QStringList shown{live_texts::watching(folder_)};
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

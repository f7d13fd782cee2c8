/*
 * Watches a folder for picture files and places each one on the window's page as a one-file drop.
 * A watcher report only queues the path and schedules placeWaiting through a zero-delay timer;
 * placeWaiting drains the queue whenever no drop is running. A stop asked during placing leaves
 * finish to the end of that loop. The form's onStopWatching and watching state are set in start
 * and cleared in finish.
 */
#include "compose/LiveFolder.h"

#include "app/Form1.h"
#include "app/LiveFolderTexts.h"
#include "app/WindowTexts.h"
#include "platform/ImageLoader.h"

#include <QDir>
#include <QTimer>

namespace {

constexpr int kBusyRetryMs = 100;

}  // namespace

LiveFolder::LiveFolder(Form1& form, FolderWatcher::Timing timing)
    : form_(form), watcher_([](const QString& name) { return hasPictureSuffix(name); }, timing) {
  watcher_.onArrived = [this](const QString& path) { arrived(path); };
  // A folder that disappears stops the watch, and finish then reports it as gone.
  watcher_.onFolderGone = [this] {
    folderGone_ = true;
    stop();
  };
}

// Leaves the form's controls alone: at the window's end their views may be gone already.
LiveFolder::~LiveFolder() {
  watcher_.stop();
  if (running_) form_.onStopWatching = nullptr;
}

bool LiveFolder::start(const QString& folder) {
  if (running_) return false;
  if (const QString reason = watcher_.start(folder); !reason.isEmpty()) {
    form_.StatusBar1.setPanelText(1, live_texts::cannotWatch(folder, reason));
    return false;
  }
  folder_ = folder;
  running_ = true;
  // Flags and counts from an earlier watch are reset so its notes do not carry over.
  stopAsked_ = folderGone_ = false;
  unreadable_ = 0;
  waiting_.clear();
  const qsizetype there = watcher_.alreadyThere();
  alreadyThereNote_ = there > 0 ? live_texts::alreadyThere(there) : QString();
  form_.onStopWatching = [this] { stop(); };
  form_.setWatching(true);
  showStatus({});
  return true;
}

void LiveFolder::stop() {
  if (!running_) return;
  stopAsked_ = true;
  watcher_.stop();
  // While placeWaiting runs, finish is left to it, so the queue is not cleared under its loop.
  if (!placing_) finish();
}

// Placed from the event loop, never from inside the watcher's report: placing lets events run,
// and more files may arrive meanwhile; they wait their turn.
void LiveFolder::arrived(const QString& path) {
  // A page the window saved into the watched folder is not placed again.
  for (const QString& page : form_.savedPages())
    if (QDir::cleanPath(QDir::fromNativeSeparators(page)) == QDir::cleanPath(path)) return;
  waiting_ << QDir::toNativeSeparators(path);
  QTimer::singleShot(0, &watcher_, [this] { placeWaiting(); });
}

// Waits while a drop runs (the watch may start during one); its files are placed after it.
void LiveFolder::placeWaiting() {
  if (placing_ || !running_) return;
  if (form_.busy()) {
    // Retries every 100 ms until the drop ends.
    QTimer::singleShot(kBusyRetryMs, &watcher_, [this] { placeWaiting(); });
    return;
  }
  placing_ = true;
  while (!waiting_.isEmpty() && !stopAsked_ && !form_.unloaded()) {
    const QString path = waiting_.takeFirst();
    const auto cellsBefore = form_.cellCount();
    const QString pageBefore = form_.textPage.text();
    form_.Image2_OLEDragDrop({path}, true);
    if (form_.unloaded()) break;
    // The drop reports nothing back, so a file counts as placed when the cell count or the page
    // number changed; both unchanged counts it as unreadable.
    const bool placed = form_.cellCount() != cellsBefore || form_.textPage.text() != pageBefore;
    if (!placed) ++unreadable_;
    showStatus(placed ? QString() : form_.StatusBar1.panelToolTip(1));
  }
  placing_ = false;
  if (stopAsked_) finish();
}

void LiveFolder::finish() {
  running_ = false;
  waiting_.clear();
  form_.onStopWatching = nullptr;
  form_.setWatching(false);
  form_.StatusBar1.setPanelText(1, folderGone_ ? live_texts::folderGone(folder_) : live_texts::watchStopped(folder_));
  if (onEnded) onEnded(folderGone_);
}

void LiveFolder::showStatus(const QString& lastNote) {
  QStringList shown{live_texts::watching(folder_)};
  if (!alreadyThereNote_.isEmpty()) shown << alreadyThereNote_;
  if (unreadable_ > 0) shown << window_texts::unreadableCount(unreadable_);
  form_.StatusBar1.setPanelText(1, shown.join(u' '), lastNote.isEmpty() ? form_.StatusBar1.panelToolTip(1) : lastNote);
}

void Form1::setWatching(bool watching) {
  watching_ = watching;
  frmHozon.setEnabled(!watching);
  frmSettei.setEnabled(!watching);
  btnCancel.setEnabled(watching);
}

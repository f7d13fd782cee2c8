#include "engine/watch/WatchSession.h"

#include "engine/feeds/FeedTexts.h"
#include "engine/run/PageState.h"
#include "platform/FolderFiles.h"
#include "platform/ImageLoader.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>


WatchSession::WatchSession(WatchedPage& page, Setup setup)
    : page_(page), setup_(std::move(setup)), canonicalFolder_(folder_files::canonicalFolder(setup_.folder)), feed_(setup_.timing) {
  feed_.onWaiting = [this] { onWaiting ? onWaiting() : placeWaiting(); };
  feed_.onFolderGone = [this] {
    folderGone_ = true;
    stop();
  };
}

// A file of the folder is known by its name however the folder was spelled when it was placed (a
// kept page written while the folder was watched through a link names it by the link).
QString WatchSession::relativeName(const QString& path) const {
  const QFileInfo file(path);
  if (folder_files::canonicalFolder(file.absolutePath()) == canonicalFolder_) return file.fileName();
  return QDir(setup_.folder).relativeFilePath(path);
}

QString WatchSession::open(const QStringList& onPages) {
  const PageStateRead kept = readPageState(setup_.keptPagePath);
  const qint64 keptWritten = kept.state && setup_.keptPageIsTheWatchs ? folder_files::modifiedNs(setup_.keptPagePath) : -1;
  WatchJournal::Start start = journal_.start(setup_.journalPath, setup_.folder, {setup_.placeExisting, keptWritten});
  if (!start.problem.isEmpty()) return start.problem;
  known_ = start.known;
  leftAlone_ = start.leftAlone;
  for (const QString& path : onPages) known_.insert(relativeName(path));
  if (start.carriedOn) {
    for (const PlacedCell& cell : page_.state().cells) known_.insert(relativeName(cell.path));
    if (kept.state && !kept.state->lastFile.isEmpty()) known_.insert(relativeName(kept.state->lastFile));
  }
  return {};
}

QString WatchSession::watch() {
  stopAsked_ = folderGone_ = failed_ = false;
  failure_.clear();
  beingWritten_.clear();
  if (const QString reason = feed_.start(setup_.folder, known_); !reason.isEmpty())
    return feed_texts::cannotWatch(setup_.folder, reason);
  running_ = true;
  return {};
}

void WatchSession::stop() {
  if (!running_ || stopAsked_) return;
  stopAsked_ = true;
  // Files still being written have not arrived: they are not among those said to wait.
  beingWritten_ = feed_.beingWritten();
  feed_.stop();
  if (!placing_) finish();
}

void WatchSession::placeWaiting() {
  if (placing_ || !running_) return;
  placing_ = true;
  while (feed_.waiting() && !stopAsked_) {
    const QString path = feed_.takeNext();
    keep(path, page_.place(path));
    if (betweenFiles) betweenFiles();
  }
  placing_ = false;
  if (stopAsked_) finish();
}

// The page is kept, naming the file just dealt with, before the name goes into the journal: a
// stop between the two leaves a name the journal lacks but the kept page has, and the next start
// knows it from there. A file the closing program did not finish is named by neither. When the
// kept page cannot be written, a file on the page being built is on no disk and is left for the
// next start; one whose page was saved (or that could not be read) is recorded all the same.
void WatchSession::keep(const QString& path, WatchedPage::Placed placed) {
  PageState state = page_.state();
  if (placed != WatchedPage::Placed::Interrupted) state.lastFile = path;
  const bool onPageBeingBuilt =
      std::any_of(state.cells.cbegin(), state.cells.cend(), [&](const PlacedCell& cell) { return cell.path == path; });
  QString problem = writePageState(setup_.keptPagePath, state);
  if (!problem.isEmpty()) problem = feed_texts::notWritten(setup_.keptPagePath, problem);
  if (placed == WatchedPage::Placed::Interrupted || (!problem.isEmpty() && onPageBeingBuilt)) {
    if (!problem.isEmpty()) return fail(problem);
    return stop();
  }
  if (placed == WatchedPage::Placed::PageStuck) return fail(problem);
  const QString name = relativeName(path);
  if (const QString unrecorded = journal_.record(name); !unrecorded.isEmpty())
    return fail(feed_texts::notWritten(setup_.journalPath, unrecorded));
  known_.insert(name);
  if (!problem.isEmpty()) fail(problem);
}

void WatchSession::pageWritten(const QString& path) {
  const QFileInfo written(path);
  if (folder_files::canonicalFolder(written.absolutePath()) != canonicalFolder_) return;
  const QString inFolder = QDir(setup_.folder).filePath(written.fileName());
  feed_.written(inFolder);
  known_.insert(written.fileName());
  if (const QString problem = journal_.record(written.fileName()); !problem.isEmpty())
    fail(feed_texts::notWritten(setup_.journalPath, problem));
}

// The reason of a page that could not be written was given where it failed.
void WatchSession::fail(const QString& reason) {
  if (!failed_) failure_ = reason;
  failed_ = true;
  stop();
}

void WatchSession::finish() {
  if (!running_) return;
  running_ = false;
  if (onEnded) onEnded();
}

qsizetype WatchSession::stillWaiting() const {
  qsizetype count = 0;
  for (const QString& name : folder_files::readableFileNames(setup_.folder))
    if (hasPictureSuffix(name) && !known_.contains(name) && !beingWritten_.contains(name)) ++count;
  return count;
}

#pragma once

#include "engine/feeds/WatchFeed.h"
#include "engine/feeds/WatchJournal.h"
#include "engine/run/PageState.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>

class Form1;

// A folder watched into the window's page: every picture file that arrives complete is placed as
// if it had been dropped alone, in the order of arrival, and full pages are saved (or asked
// about) as a drop would. Pages the form saves into the folder are never placed. While watching,
// the form's grid and save settings stay locked, and CANCEL stops the watch after the file being
// placed. Panel 1 says that the folder is watched and where, and counts the files that could not
// be read.
class LiveFolder {
 public:
  // The page being built is kept at keptPagePath after every file, and the names dealt with in a
  // journal beside it, so a watch of the same folder started again after any stop (a crash
  // included) places every file once, those that arrived meanwhile first.
  explicit LiveFolder(Form1& form, FolderWatcher::Timing timing = {}, const QString& keptPagePath = pageStatePath());
  ~LiveFolder();
  LiveFolder(const LiveFolder&) = delete;
  LiveFolder& operator=(const LiveFolder&) = delete;

  // Starts watching; false (with the reason in panel 1) when the folder cannot be watched.
  bool start(const QString& folder);
  // Stops once the file being placed is done; the page being built stays on the canvas, and the
  // pages gathered for a PDF are written.
  void stop();
  bool active() const { return running_; }
  const QString& folder() const { return folder_; }

  // The watch ended: asked to (stop, CANCEL), or the folder went away (folderGone).
  std::function<void(bool folderGone)> onEnded;

 private:
  void placeWaiting();
  // The names the folder's files were dealt with by, known from the journal and the kept page;
  // at a first start, those already there (recorded as left alone) unless they are to be placed.
  std::optional<QSet<QString>> knownNames();
  void fileDone(const QString& path);
  void finish();
  void showStatus(const QString& lastNote);

  Form1& form_;
  WatchFeed feed_;
  QString keptPagePath_;
  QString journalPath_;
  WatchJournal journal_;
  QString folder_;
  bool running_ = false;
  bool placing_ = false;
  bool stopAsked_ = false;
  bool folderGone_ = false;
  qsizetype unreadable_ = 0;
  qsizetype leftAlone_ = 0;  // pictures there at a first start, left alone
  QString lastInPart_;       // the last file placed from only part of its data
  bool unreadableInDrop_ = false;
  QObject guard_;  // ends the retries still waiting when the watch goes
  QString alreadyThereNote_;
  QList<QMetaObject::Connection> connections_;
};

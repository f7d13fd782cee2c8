#pragma once

#include "engine/run/PageState.h"
#include "engine/watch/WatchSession.h"
#include "engine/watch/WatchedPage.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class Form1;

// A folder watched into the window's page: every picture file that arrives complete is placed as
// if it had been dropped alone, in the order of arrival, and full pages are saved (or asked
// about) as a drop would. Pages the form saves into the folder are never placed. While watching,
// the form's grid and save settings stay locked, the pages go into the watched folder from the
// first one, and CANCEL stops the watch after the file being placed. Panel 1 says that the folder
// is watched and where, and counts the files that could not be read.
class LiveFolder : private WatchedPage {
 public:
  // The page being built is kept at keptPagePath after every file, and the names dealt with in a
  // journal beside it, so a watch of the same folder started again after any stop (a crash
  // included) places every file once, those that arrived meanwhile first.
  explicit LiveFolder(Form1& form, FolderWatcher::Timing timing = {}, const QString& keptPagePath = pageStatePath());
  ~LiveFolder() override;
  LiveFolder(const LiveFolder&) = delete;
  LiveFolder& operator=(const LiveFolder&) = delete;

  // Starts watching; false (with the reason in panel 1) when the folder cannot be watched.
  bool start(const QString& folder);
  // Stops once the file being placed is done; the page being built stays on the canvas, and the
  // pages gathered for a PDF are written.
  void stop();
  bool active() const { return session_ && session_->active(); }
  QString folder() const { return session_ ? session_->folder() : QString(); }

  // The watch ended: asked to (stop, CANCEL, the window closing), the folder went away
  // (folderGone), or what keeps the files safe could not be written.
  std::function<void(bool folderGone)> onEnded;

 private:
  Placed place(const QString& path) override;
  PageState state() const override;
  void placeWaiting();
  void finish();
  void showStatus(const QString& lastNote);

  Form1& form_;
  FolderWatcher::Timing timing_;
  QString keptPagePath_;
  std::optional<WatchSession> session_;
  qsizetype unreadable_ = 0;
  QString lastInPart_;       // the last file placed from only part of its data
  bool unreadableInDrop_ = false;
  QObject guard_;  // ends the retries still waiting when the watch goes
  QString alreadyThereNote_;
  QList<QMetaObject::Connection> connections_;
};

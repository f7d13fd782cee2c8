#pragma once

#include "engine/feeds/WatchFeed.h"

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
  explicit LiveFolder(Form1& form, FolderWatcher::Timing timing = {});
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
  void finish();
  void showStatus(const QString& lastNote);

  Form1& form_;
  WatchFeed feed_;
  QString folder_;
  bool running_ = false;
  bool placing_ = false;
  bool stopAsked_ = false;
  bool folderGone_ = false;
  qsizetype unreadable_ = 0;
  bool unreadableInDrop_ = false;
  QObject guard_;  // ends the retries still waiting when the watch goes
  QString alreadyThereNote_;
  QList<QMetaObject::Connection> connections_;
};

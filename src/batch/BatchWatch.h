#pragma once

#include <QString>

class Form1;

// How a watch from the command line ended.
struct BatchWatchEnd {
  QString problem;          // the folder could not be watched; nothing was placed from it
  bool folderGone = false;  // the folder was removed or renamed during the watch
};

// Places the files that arrive in folder until SIGINT or SIGTERM (the file being placed is
// finished first) or until the folder goes away. Says on stderr, unless quiet, what it watches.
BatchWatchEnd watchUntilStopped(Form1& form, const QString& folder, bool quiet);

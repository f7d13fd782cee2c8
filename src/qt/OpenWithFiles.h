#pragma once

#include <QStringList>

class MainWindow;

// Files named on the command line (a file manager's "Open with"): dropped into the window once
// the event loop runs, exactly as a drop of the same files.
void dropFilesAfterStartUp(MainWindow& window, const QStringList& files);

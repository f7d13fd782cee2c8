#pragma once

#include <QStringList>

class MainWindow;
class UiServices;

// Files named on the command line (a file manager's "Open with"): dropped into the window once
// the event loop runs, exactly as a drop of the same files. Relative names are taken from the
// current folder; while it cannot be found they are refused with a message, and the rest dropped.
void dropFilesAfterStartUp(MainWindow& window, UiServices& ui, const QStringList& files);

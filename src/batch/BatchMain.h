#pragma once

#include <QStringList>

// The command-line run without a window: reads the arguments (program name first), runs, prints
// progress and problems on stderr, and returns the exit status. Needs a QCoreApplication.
int batchMain(const QStringList& arguments);

// Whether the run the arguments ask for writes text on its pages (a caption, header or footer,
// given or stored), which needs fonts and so a GUI application (on the offscreen platform: still
// no display). Looked at before any application object exists.
bool batchNeedsFonts(const QStringList& arguments);

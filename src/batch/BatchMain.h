#pragma once

#include <QStringList>

// The command-line run without a window: reads the arguments (program name first), runs, prints
// progress and problems on stderr, and returns the exit status. Needs a QCoreApplication.
int batchMain(const QStringList& arguments);

#pragma once

#include "batch/BatchPictureSource.h"

#include <QStringList>

class SettingsStore;
struct BatchOptions;

struct BatchOutcome {
  int exitStatus = 0;     // batch_exit
  QStringList problems;  // one line each: unreadable files, then what stopped the run
};

// Composes the pages of a run from the command line: the window's logic without a window, the
// user's stored settings overridden by the options and never stored, the files placed by the
// same drop a window would run, and the partly filled last page saved.
BatchOutcome runBatch(const BatchOptions& options, SettingsStore& storedSettings,
                      const BatchPictureSource::Progress& progress = {});

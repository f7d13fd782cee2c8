#pragma once

#include "batch/BatchFlags.h"

#include <QList>
#include <QString>

// Everything the program's command line takes, as its parsers read it and in the language
// installed: the source of the man page and the shell completions.
struct ProgramCommandLine {
  QString version;
  QString summary;           // what the program does, as the window's help says it
  QString batchDescription;  // what a run without a window does, paragraphs split by '\n'
  QList<BatchFlag> batch;    // help and version first, then the batch's own flags
  QList<BatchFlag> window;   // the flags the window's command line knows, in the same order
};

ProgramCommandLine programCommandLine();

#pragma once

#include "engine/run/PageState.h"

#include <QString>

class Form1;

// The window's partly filled page across a restart. The command line neither keeps nor resumes
// a page: only the window calls these.

// The page being built, as its fields and cells stand.
PageState keptPageOf(const Form1& form);

// Keeps the page being built in the file at statePath, or removes the file when no cell is
// filled and no folder is watched; the reason when it could not be written, else empty.
QString keepPageForNextStart(const Form1& form, const QString& statePath);

// Builds the kept page again after the start-up, when there is one for the grid as it now
// stands, and says in panel 1 what became of it: resumed, with the files that were missing, or
// why the kept file was ignored. A kept file that is unreadable or not ours is ignored, never
// trusted.
void resumeKeptPage(Form1& form, const QString& statePath);

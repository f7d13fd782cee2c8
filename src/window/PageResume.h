#pragma once

#include <QString>

class Form1;

// The window's partly filled page across a restart. The command line neither keeps nor resumes
// a page: only the window calls these.

// Keeps the page being built in the file at statePath, or removes the file when no cell is
// filled and no folder is watched; the reason when it could not be written, else empty.
// lastFile: a watched file just dealt with, kept with the page (see PageState::lastFile).
QString keepPageForNextStart(const Form1& form, const QString& statePath, const QString& lastFile = {});

// Builds the kept page again after the start-up, when there is one for the grid as it now
// stands, and says in panel 1 what became of it: resumed, with the files that were missing, or
// why the kept file was ignored. A kept file that is unreadable or not ours is ignored, never
// trusted.
void resumeKeptPage(Form1& form, const QString& statePath);

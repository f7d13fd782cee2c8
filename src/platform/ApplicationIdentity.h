#pragma once

#include <QString>

// The program's name, organisation and version, as every Pixquilt process reports them
// (--version, the settings location).
void setApplicationIdentity();

// The program's name, the same in every language: the title of its messages and dialogs.
QString programName();
// Its version, "major.minor.patch".
QString programVersion();

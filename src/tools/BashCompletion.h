#pragma once

#include <QString>

struct ProgramCommandLine;

// A bash completion script for pixquilt: the function _pixquilt, registered with `complete`.
// It needs nothing of the bash-completion package beyond being sourced.
QString bashCompletion(const ProgramCommandLine& line);

#pragma once

#include <QString>

struct ProgramCommandLine;

// The manual page of pixquilt(1), in troff's man macros.
QString manPage(const ProgramCommandLine& line);

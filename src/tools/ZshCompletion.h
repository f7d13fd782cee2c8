#pragma once

#include <QString>

struct ProgramCommandLine;

// A zsh completion function for pixquilt, the file _pixquilt of a folder on $fpath.
QString zshCompletion(const ProgramCommandLine& line);

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A program to start directly, without a shell: the absolute path of an existing executable
// file, and its arguments.
struct ProgramCall {
  QString program;
  QStringList arguments;
};

// The absolute path of the executable file called name in one of PATH's absolute folders; empty
// when there is none. An empty or relative PATH entry stands for the current folder, where
// anyone may have put a file of that name, so those entries are never searched.
QString findInstalledProgram(const QString& name);

// What a command line asks to start: a bare absolute path (it may hold spaces), or a program
// followed by arguments as QProcess::splitCommand reads them, the program an absolute path or a
// name found by findInstalledProgram. Nothing for a relative path or a program that is not an
// existing executable file: nothing is ever looked for in the current folder.
std::optional<ProgramCall> resolveProgramCall(const QString& commandLine);

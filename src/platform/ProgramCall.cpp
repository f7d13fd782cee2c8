/*
 * Turns a command line into a program path and its arguments. A whole line naming an absolute
 * executable is tried first; otherwise the first word is used, found through PATH's absolute
 * folders when it is a bare name.
 */
#include "platform/ProgramCall.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

bool isExecutableFile(const QString& path) {
  const QFileInfo file(path);
  return file.isAbsolute() && file.isFile() && file.isExecutable();
}

}  // namespace

QString findInstalledProgram(const QString& name) {
  // A name holding a slash is a path, not something to look up in PATH.
  if (name.isEmpty() || name.contains(u'/')) return {};
  QStringList folders;
  for (const QString& entry : qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
    if (QDir::isAbsolutePath(entry)) folders << entry;
  // Given no folders, findExecutable would search PATH itself, relative entries included.
  if (folders.isEmpty()) return {};
  return QStandardPaths::findExecutable(name, folders);
}

std::optional<ProgramCall> resolveProgramCall(const QString& commandLine) {
  // This is tried before splitting so that a path with spaces is not cut into words.
  if (isExecutableFile(commandLine)) return ProgramCall{commandLine, {}};
  QStringList words = QProcess::splitCommand(commandLine);
  if (words.isEmpty()) return std::nullopt;
  const QString named = words.takeFirst();
  // A relative path such as bin/tool goes to findInstalledProgram, which refuses any slash and
  // returns empty, so the check below fails.
  const QString program = QDir::isAbsolutePath(named) ? named : findInstalledProgram(named);
  if (!isExecutableFile(program)) return std::nullopt;
  return ProgramCall{program, words};
}

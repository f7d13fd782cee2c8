/*
 * Writes a seed corpus and collects its problems. The constructor makes the folder, add writes
 * each seed, and expect records failed checks, all of which problems() joins.
 */
#include "SeedFolder.h"

#include <QDir>
#include <QFile>

SeedFolder::SeedFolder(const QString& path) : path_(path) {
  if (!QDir().mkpath(path)) problems_ << QStringLiteral("cannot make the folder %1").arg(path);
}

QString SeedFolder::add(const QString& name, const QByteArray& bytes) {
  const QString path = QDir(path_).filePath(name);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
    problems_ << QStringLiteral("%1: cannot be written: %2").arg(name, file.errorString());
  // The path is returned even when writing failed, so the caller's own check still runs and adds
  // its reason.
  return path;
}

void SeedFolder::expect(bool holds, const QString& name, const QString& what) {
  if (!holds) problems_ << QStringLiteral("%1: %2").arg(name, what);
}

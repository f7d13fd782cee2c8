#include "support/CachedTestFiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

QString cachedTestFile(const QByteArray& key, const QString& suffix, const std::function<QString(const QString&)>& make,
                       QString* why) {
  const QDir folder(QStringLiteral(PIXQUILT_TEST_FILE_CACHE));
  if (!folder.mkpath(QStringLiteral("."))) {
    *why = QStringLiteral("could not make the folder ") + folder.path();
    return {};
  }
  const QString name = QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex());
  const QString path = folder.filePath(name + u'.' + suffix);
  if (QFileInfo::exists(path)) return path;
  // Made under a name of this process's own and renamed into place in one step, so a process
  // running beside this one finds the whole file or none. The suffix stays last: exiftool goes
  // by it.
  const QString part = folder.filePath(QStringLiteral("%1.part-%2-%3.%4")
                                           .arg(name)
                                           .arg(QCoreApplication::applicationPid())
                                           .arg(QRandomGenerator::global()->generate())
                                           .arg(suffix));
  if (const QString failed = make(part); !failed.isEmpty()) {
    QFile::remove(part);
    *why = failed;
    return {};
  }
  // Qt never renames over an existing file: when another process got there first, its file,
  // made from the same key, stands.
  if (!QFile::rename(part, path) && !QFileInfo::exists(path)) *why = QStringLiteral("could not rename ") + part;
  QFile::remove(part);
  return QFileInfo::exists(path) ? path : QString();
}

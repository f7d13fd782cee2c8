#include "platform/FileReplacement.h"

#include "platform/ReasonTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A temporary of ours is hidden beside its target and names the process that writes it:
// ".page001.jpg.pixquilt-4711-k3x9.part". One left by a process that is gone (killed while it
// wrote) is removed at the next write into that folder.
const QRegularExpression& temporaryPattern() {
  static const QRegularExpression pattern(QStringLiteral("^\\..+\\.pixquilt-(\\d+)-[0-9a-z]+\\.part$"));
  return pattern;
}

bool processGone(qint64 pid) { return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH; }

// Once per folder and run: the folder's stale temporaries of ours.
void removeStaleTemporariesOnce(const QString& folder) {
  static QMutex mutex;
  static QSet<QString> cleaned;
  const QMutexLocker lock(&mutex);
  if (cleaned.contains(folder)) return;
  cleaned.insert(folder);
  removeStaleTemporaries(folder);
}

// An unused name in the target's folder, created for writing only by us: O_EXCL refuses any
// entry already there, a symbolic link included.
int createTemporaryBeside(const QString& path, QByteArray& temporaryName) {
  const QFileInfo target(path);
  removeStaleTemporariesOnce(target.absolutePath());
  const QByteArray prefix = QFile::encodeName(target.absolutePath()) + "/." + QFile::encodeName(target.fileName()) +
                            ".pixquilt-" + QByteArray::number(qint64(::getpid())) + '-';
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporaryName = prefix + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".part";
    const int descriptor = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

// A file being replaced keeps its permissions, as an editor's save would keep them.
void keepPermissionsOf(const QByteArray& target, int descriptor) {
  struct stat existing {};
  if (::lstat(target.constData(), &existing) == 0 && S_ISREG(existing.st_mode))
    ::fchmod(descriptor, existing.st_mode & 07777);
}

}  // namespace

void removeStaleTemporaries(const QString& folder) {
  const QDir dir(folder);
  for (const QString& name : dir.entryList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden | QDir::System)) {
    const QRegularExpressionMatch match = temporaryPattern().match(name);
    if (match.hasMatch() && processGone(match.captured(1).toLongLong())) QFile::remove(dir.filePath(name));
  }
}

bool FileSink::write(QByteArrayView bytes) {
  if (!error_.isEmpty()) return false;
  const char* next = bytes.data();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(descriptor_, next, size_t(left));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      error_ = reason_texts::system(written < 0 ? errno : ENOSPC);
      return false;
    }
    next += written;
    left -= written;
  }
  return true;
}

QString replaceFile(const QString& path, const std::function<bool(FileSink&)>& writeAll) {
  QByteArray temporary;
  const int descriptor = createTemporaryBeside(path, temporary);
  if (descriptor < 0) return reason_texts::system(errno);
  const QByteArray target = QFile::encodeName(path);
  keepPermissionsOf(target, descriptor);

  FileSink sink(descriptor);
  QString failure;
  if (!writeAll(sink))
    failure = sink.error().isEmpty() ? reason_texts::system(EIO) : sink.error();
  // A full disk may show itself only when the data leave the cache.
  else if (::fsync(descriptor) != 0)
    failure = reason_texts::system(errno);
  if (::close(descriptor) != 0 && failure.isEmpty()) failure = reason_texts::system(errno);
  // rename() replaces the entry at the path, whatever it is, and never follows a link there.
  if (failure.isEmpty() && ::rename(temporary.constData(), target.constData()) != 0) failure = reason_texts::system(errno);
  if (!failure.isEmpty()) ::unlink(temporary.constData());
  return failure;
}

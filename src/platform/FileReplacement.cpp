#include "platform/FileReplacement.h"

#include "platform/ReasonTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An unused name in the target's folder, created for writing only by us: O_EXCL refuses any
// entry already there, a symbolic link included.
int createTemporaryBeside(const QString& path, QByteArray& temporaryName) {
  const QByteArray target = QFile::encodeName(path);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporaryName = target + ".part-" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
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

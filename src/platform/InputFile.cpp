#include "platform/InputFile.h"

#include "platform/NativePath.h"
#include "platform/ReasonTexts.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

InputFile::InputFile(const QString& path) {
  const QByteArray native = native_path::encode(path);
  // O_NONBLOCK: opening a FIFO for reading otherwise waits for a writer, forever.
  do descriptor_ = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  while (descriptor_ < 0 && errno == EINTR);
  if (descriptor_ < 0) {
    const int openError = errno;
    // A socket cannot be opened at all ("No such device or address"): say what it is instead.
    struct stat found{};
    const bool notRegular = ::stat(native.constData(), &found) == 0 && !S_ISREG(found.st_mode);
    error_ = notRegular ? reason_texts::notAPictureFile(found.st_mode) : reason_texts::system(openError);
    return;
  }
  if (::fstat(descriptor_, &opened_) != 0) {
    error_ = reason_texts::system(errno);
  } else if (!S_ISREG(opened_.st_mode)) {
    error_ = reason_texts::notAPictureFile(opened_.st_mode);
  } else {
    return;
  }
  ::close(descriptor_);
  descriptor_ = -1;
}

InputFile::~InputFile() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

QString InputFile::changedReason() const {
  struct stat now{};
  if (::fstat(descriptor_, &now) != 0) return reason_texts::system(errno);
  const bool same = now.st_size == opened_.st_size && now.st_mtim.tv_sec == opened_.st_mtim.tv_sec &&
                    now.st_mtim.tv_nsec == opened_.st_mtim.tv_nsec;
  return same ? QString() : reason_texts::fileChanged();
}

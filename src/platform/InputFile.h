#pragma once

#include <QString>

#include <sys/stat.h>

// A picture file opened for reading without ever blocking: a FIFO, socket or device put where a
// picture was expected would otherwise stall the program at open or at the first read, so
// anything but a regular file is refused before a byte is read. Reading goes through read(),
// never a mapping, so a file that another program truncates meanwhile cannot crash the reader;
// changedReason tells whether it did.
class InputFile {
 public:
  explicit InputFile(const QString& path);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // Why the file could not be opened; empty when it is open.
  const QString& error() const { return error_; }
  int descriptor() const { return descriptor_; }
  // The size when it was opened.
  qint64 size() const { return opened_.st_size; }

  // Why what was read may not be the file as it was opened (it shrank, grew or was rewritten
  // since); empty when it is unchanged.
  QString changedReason() const;

 private:
  int descriptor_ = -1;
  struct stat opened_{};
  QString error_;
};


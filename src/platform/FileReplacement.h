#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

// Bytes written to an open file, remembering why the first write that failed did.
class FileSink {
 public:
  explicit FileSink(int descriptor) : descriptor_(descriptor) {}

  // Writes every byte, retrying short writes; false once a write has failed.
  bool write(QByteArrayView bytes);
  // The reason the failed write gave, for the user; empty while every write succeeded.
  const QString& error() const { return error_; }

 private:
  int descriptor_;
  QString error_;
};

// Writes a file under a temporary name beside it and renames it over the path only when every
// byte is on disk; on any failure the temporary is removed and the path is untouched. Whatever
// stands at the path is replaced, never written through: a symbolic link there is replaced by
// the file, and its target stays as it was. Returns the reason on failure, empty on success.
QString replaceFile(const QString& path, const std::function<bool(FileSink&)>& writeAll);

// Removes the temporaries of ours in folder that a process now gone left behind (killed while it
// wrote); replaceFile() does it itself at its first write into a folder.
void removeStaleTemporaries(const QString& folder);

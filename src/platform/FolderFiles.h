#pragma once

#include <QString>
#include <QStringList>

// Folders read as the file system gives them: Qt's own listing leaves out names that are not
// UTF-8, so a folder of photos from an old camera would lose them without a word. Names carry
// bytes that are not UTF-8 as native_path escapes, so they open again.
namespace folder_files {

// Whether path is a folder (or a link to one).
bool isFolder(const QString& path);

// The names of the regular files directly in folder (links followed) that can be read, hidden
// ones left out, in no particular order. Empty when the folder cannot be read.
QStringList readableFileNames(const QString& folder);

// The names of the folders directly in folder (links followed), hidden ones left out, in no
// particular order. Empty when the folder cannot be read.
QStringList subfolderNames(const QString& folder);

// What tells one folder from another however it is reached (through links, with "..": device
// and inode); empty when it cannot be found.
QByteArray folderIdentity(const QString& folder);

// The folder's path with links and ".." resolved, so two spellings of one folder compare equal;
// the cleaned absolute path when it cannot be resolved (it is gone).
QString canonicalFolder(const QString& folder);

// When the file was last modified, in nanoseconds since the epoch; -1 when it cannot be found.
qint64 modifiedNs(const QString& path);

}  // namespace folder_files

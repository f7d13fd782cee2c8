#pragma once

#include <QString>

// Checks on where a page would be written, made before anything is asked or written.

// Whether the base name holds a folder separator, which would put the pages outside the folder.
bool baseNameHasFolderPart(const QString& baseName);
// Whether the base name is "." or "..": names of folders, which would make every page a hidden
// file.
bool baseNameIsAFolderName(const QString& baseName);

// Why the page cannot be written at path with this base name, for the user; empty when it can.
// Refused: a base name with a folder part or that names a folder, and a relative path while the current folder that
// would resolve it cannot be found.
QString saveTargetProblem(const QString& baseName, const QString& path);

// Whether something stands at path, a symbolic link included, even one whose target is missing.
bool somethingAt(const QString& path);

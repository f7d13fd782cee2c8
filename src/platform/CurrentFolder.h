#pragma once

#include <QString>

#include <optional>

// The process's current folder as an absolute path; nothing when it cannot be found (it was
// deleted, or a folder above it may not be searched). Relative paths must not be resolved then:
// Qt would resolve them against the root folder.
std::optional<QString> currentFolder();

// Why a relative path cannot be used while the current folder cannot be found, for the user.
QString noCurrentFolderReason(const QString& relativePath);

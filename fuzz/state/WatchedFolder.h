#pragma once

#include <QString>

// The folder the fuzzed journals belong to: a name percent-encoding changes (a space, a letter
// beyond ASCII), so the journal's header is not its name as it stands.
inline const QString kWatchedFolder = QStringLiteral("/watched/the pictures é");

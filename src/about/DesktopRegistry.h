#pragma once

#include "about/Registry.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Linux has no registry. The About dialog's lookups are answered from the desktop instead: the
// program path it looks up first names a system information program installed here, and every
// other lookup fails, so the dialog says that system information is unavailable.

// Finds an executable by name on PATH; empty when there is none.
using ExecutableFinder = std::function<QString(const QString& name)>;

// The command line of the first installed system information program that runs on the current
// desktops (as XDG_CURRENT_DESKTOP lists them), their own first; empty when none is installed.
QString sysInfoCommand(const ExecutableFinder& findExecutable, const QStringList& currentDesktops);

// The registry as this session's desktop answers it.
std::unique_ptr<Registry> desktopRegistry();

#pragma once

#include <QString>

// Points the settings QtSettingsStore reads and writes at a file in folder, and gives its path.
// Every input gets a folder of its own: QSettings keeps a file it has read and reads it again only
// when its size or time changed, which two inputs written within the same tick need not change.
QString settingsFileIn(const QString& folder);

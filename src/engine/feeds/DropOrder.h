#pragma once

#include "engine/feeds/DropOptions.h"

#include <QStringList>

// The files of one drop in the order they are placed: the dropped files and folders gathered
// (one level or all sub-folders), then ordered as the options ask. Name order compares the file
// names naturally, and the paths where names tie; date taken falls back to the modification time
// for a file without one. Files that tie keep their gathered order, and reverse turns the whole
// order back to front.
QStringList filesOfDrop(const QStringList& dropped, const DropOptions& options);

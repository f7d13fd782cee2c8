#pragma once

#include "platform/PictureFile.h"

#include <QList>
#include <QStringList>

// The files of a feed as the cells they fill, in order: a picture one, a video one by its
// representative frame or, spread over a contact sheet, `videoFrames` in time order.
QList<PictureFile> cellFilesOf(const QStringList& paths, int videoFrames);

// The first cell after `at` that is not another frame of the same file: where placing goes on
// once a file fails (its later frames would fail alike, each reported again).
qsizetype nextFileAfter(const QList<PictureFile>& cells, qsizetype at);

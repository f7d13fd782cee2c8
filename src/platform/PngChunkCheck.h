#pragma once

#include <QIODevice>
#include <QString>

// libpng allocates whatever an ancillary chunk (text, palette suggestions, calibration) declares
// before it reads a byte of it: a 57-byte file claiming a 1 GB text chunk costs 1 GB and seconds.
// A chunk cannot be longer than the file that holds it, so walking the chunk headers catches this
// without decoding anything.
//
// The reason a PNG file (read from its start, whatever the device's position) is refused, or empty when its chunks fit. Only a picture-data chunk may
// run past the end (a truncated file): the decoder then shows what arrived.
QString pngChunkProblem(QIODevice& file);

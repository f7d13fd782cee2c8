#pragma once

#include <QString>

#include <sys/types.h>

// Why a file could not be read or written, in the language installed. The reasons the system and
// the libraries give in English are put into the program's own words where it has them.
namespace reason_texts {

// errno as a reason.
QString system(int errorNumber);
// A name that is not a regular file, by its kind.
QString notAPictureFile(mode_t mode);
QString fileChanged();
QString tooLarge(int width, int height);
QString damagedPngChunk(const QString& chunk, qint64 declaredBytes);
QString outOfMemoryDecoding();
QString emptyImage();
// A message from Qt's image readers or libjpeg: the program's own words for the common ones,
// the message as it is otherwise.
QString fromLibrary(const QString& message);

}  // namespace reason_texts

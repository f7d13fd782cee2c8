#pragma once

#include <QString>

// Path pieces for naming saved pages. Paths are Unicode and use the platform's separator ('/'
// here, '\' on Windows); the names are kept from the program's first platform.

// The folder part of a file's full path, ending in a separator. A name without any folder part
// gives an empty folder, so that a page is saved beside it rather than in the root folder.
QString GetFolderPath(QString path);

// The text with a separator appended unless it already ends in one; an empty text gives the
// separator alone.
QString AddBackslash(QString text);

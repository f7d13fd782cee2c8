#pragma once

#include "engine/sinks/PageFiles.h"

#include <QByteArray>
#include <QString>

// The record of what went where in a written file: a JSON file beside it, named after it
// ("page001.jpg.json"). A file of one page lists each filled cell's source file, the picture's
// natural size, its date taken when the file tells it, and the rectangle of the page the picture
// covers; a file of pages (a PDF) lists, for each page, its number and its cells alike.
QString pageIndexPath(const QString& pagePath);
QByteArray pageIndexJson(const WrittenFile& file);

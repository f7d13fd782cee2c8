#pragma once

#include <QString>

// Why a grid cannot be applied, each text defined once; both front ends say it. Japanese at the
// source, translated like the program's other texts.
namespace grid_texts {
QString tooManyCells(int rows, int columns);
// The budget is one of pixels in all, whatever the shape: a long page may be narrow.
QString canvasTooLarge(int width, int height, qint64 budgetPixels);
QString canvasOutOfMemory(int width, int height);
// A page design that leaves its pictures no room, and the largest the size at fault may be.
QString gapLeavesNoRoom(int largest);
QString marginLeavesNoRoom(int largest);
QString textLeavesNoRoom(int largest);
// A length given in millimetres, inches or points, as given ("5mm"), that cannot become pixels.
QString lengthNeedsResolution(const QString& length);
QString lengthTooLong(const QString& length, int dpi, int largestPixels);
}  // namespace grid_texts

#pragma once

#include <QString>

// Why a grid cannot be applied, each text defined once; both front ends say it. Japanese at the
// source, translated like the program's other texts.
namespace grid_texts {
QString tooManyCells(int rows, int columns);
QString canvasTooLarge(int width, int height, qint64 budgetInTenThousands);
QString canvasOutOfMemory(int width, int height);
}  // namespace grid_texts

#include "app/Form1.h"

// Placeholder until cell placement lands.
std::int16_t Form1::PutImageInCell(const QString&, const std::int16_t&) { return 0; }
std::int32_t Form1::CellLeft(std::int16_t) const { return 0; }
std::int32_t Form1::CellTop(std::int16_t) const { return 0; }

#pragma once

#include <QString>

#include <cstdint>

class Form1;

// The name of a file that holds pages first to last (a PDF), without its extension: the name of
// the first page, a hyphen and the last page's number, padded alike.
QString pageRangeSaveName(const Form1& form, std::int16_t first, std::int16_t last);

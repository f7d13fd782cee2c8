#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Field texts are the only home of the program's numbers. These read them the one way the whole
// program agrees on: a decimal number (optional sign, digits, optional fraction, blanks around it
// allowed) brought to the nearest integer with halves going to the even neighbour. Text that is
// empty, not a number, or whose nearest integer does not fit the requested width is unusable.
// Every reader takes the text through asciiForms first, so a number typed with a Japanese input
// method on reads as the same number typed without it.
namespace number_text {

// The full-width digits, plus, minus and point, the minus sign and the ideographic space as
// their ASCII forms; every other character as it is, so the length and positions are kept.
QString asciiForms(const QString& text);

std::optional<double> readReal(const QString& text);
std::optional<std::int16_t> readInt16(const QString& text);
std::optional<std::int32_t> readInt32(const QString& text);

// A computed value brought to an integer the same way; nullopt when it leaves the range.
std::optional<std::int16_t> toInt16(double value);
std::optional<std::int32_t> toInt32(double value);

// Nearest integer, halves to even (40.5 -> 40, 41.5 -> 42), as a double.
double roundHalfEven(double value);

// Plain decimal: no blanks, no leading zeros, a minus sign only when negative.
QString formatDecimal(long long value);

}  // namespace number_text

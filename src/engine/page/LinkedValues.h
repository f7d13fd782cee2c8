#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The partner values of the linked grid fields, from field texts. Each is nullopt when it cannot
// be written: an input that does not read, or a result outside -32768..32767.
namespace linked_values {

// a / b, both read as reals, to the nearest integer with halves to even.
std::optional<std::int16_t> quotient(const QString& a, const QString& b);
// a x b with both first brought to integers: 2.5 x 3 is 2 x 3.
std::optional<std::int16_t> integerProduct(const QString& a, const QString& b);
// a x b read as reals, the product brought to the nearest integer: 2.5 x 3 is 8.
std::optional<std::int16_t> realProduct(const QString& a, const QString& b);

}  // namespace linked_values

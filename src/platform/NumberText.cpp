#include "platform/NumberText.h"

#include <cmath>
#include <limits>

namespace number_text {
namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Accepts [blanks][sign](digits[.digits*] | .digits)[blanks]; nothing else (no exponents,
// no digit grouping), so that a stray letter makes the whole text unusable.
bool isPlainDecimal(const QString& t) {
  // readReal trims before calling, so the text reaching here has no blanks at its ends; a sign
  // alone or a lone point counts no digits and is refused.
  qsizetype i = 0;
  if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) ++i;
  qsizetype intDigits = 0;
  while (i < t.size() && isDigit(t[i])) { ++i; ++intDigits; }
  qsizetype fracDigits = 0;
  if (i < t.size() && t[i] == u'.') {
    ++i;
    while (i < t.size() && isDigit(t[i])) { ++i; ++fracDigits; }
  }
  return i == t.size() && intDigits + fracDigits > 0;
}

template <typename Int>
std::optional<Int> toInt(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  // Rounding comes before the range check, so 32767.4 fits an int16 as 32767 while 32767.5 rounds
  // to 32768 and is refused; the limits of both widths are exact as doubles.
  const double rounded = roundHalfEven(value);
  if (rounded < double(std::numeric_limits<Int>::min()) || rounded > double(std::numeric_limits<Int>::max()))
    return std::nullopt;
  return static_cast<Int>(rounded);
}

}  // namespace

QString asciiForms(const QString& text) {
  QString ascii = text;
  for (QChar& c : ascii) {
    const char16_t u = c.unicode();
    if (u >= u'\uFF10' && u <= u'\uFF19') c = QChar(u'0' + (u - u'\uFF10'));  // ０..９
    else if (u == u'\uFF0B') c = u'+';                                      // ＋
    else if (u == u'\uFF0D' || u == u'\u2212') c = u'-';                    // －, and the minus sign −
    else if (u == u'\uFF0E') c = u'.';                                      // ．
    else if (u == u'\u3000') c = u' ';                                      // the ideographic space
  }
  return ascii;
}

// std::nearbyint follows the current floating-point rounding mode, so halves go to even only while
// that mode stays at to-nearest.
double roundHalfEven(double value) { return std::nearbyint(value); }  // default FE_TONEAREST

std::optional<double> readReal(const QString& text) {
  const QString trimmed = asciiForms(text).trimmed();
  if (!isPlainDecimal(trimmed)) return std::nullopt;
  bool ok = false;
  const double value = trimmed.toDouble(&ok);  // C locale: '.' is the decimal point
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<std::int16_t> toInt16(double value) { return toInt<std::int16_t>(value); }
std::optional<std::int32_t> toInt32(double value) { return toInt<std::int32_t>(value); }

std::optional<std::int16_t> readInt16(const QString& text) {
  const auto real = readReal(text);
  return real ? toInt16(*real) : std::nullopt;
}

std::optional<std::int32_t> readInt32(const QString& text) {
  const auto real = readReal(text);
  return real ? toInt32(*real) : std::nullopt;
}

QString formatDecimal(long long value) { return QString::number(value); }

}  // namespace number_text

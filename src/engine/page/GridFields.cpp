/*
 * Runs the linked-field rules over any Texts. A write stores the text and calls changed(), which
 * may write a fallback and then a partner; each of those writes re-enters changed() in turn.
 * skipNext is shared across these nested calls and makes the partner's own rule a no-op, so a pair
 * of fields does not keep rewriting each other. page(), cell() and grid() only parse the current
 * texts and write nothing.
 */
#include "engine/page/GridFields.h"

#include "engine/page/LinkedValues.h"
#include "platform/NumberText.h"

namespace {

using Field = GridFields::Field;

// A text fails here when number_text::readInt16 cannot read it or it is below 1; its field then
// gets its fallback.
bool readsAsPositive(const QString& text) {
  const auto value = number_text::readInt16(text);
  return value && *value >= 1;
}

// With wide set, both texts are read as 32-bit, otherwise as 16-bit. If either text does not read,
// the whole pair is nullopt.
std::optional<QSize> pairOf(const QString& first, const QString& second, bool wide) {
  const auto a = wide ? number_text::readInt32(first) : std::optional<std::int32_t>(number_text::readInt16(first));
  const auto b = wide ? number_text::readInt32(second) : std::optional<std::int32_t>(number_text::readInt16(second));
  if (!a || !b) return std::nullopt;
  return QSize(*a, *b);
}

// The partner is always a size field: written, its own rule only clears the flag. A value beyond
// 16 bits is not written, so the flag stays.
void writePartner(Field partner, GridFields::Texts& texts) {
  const auto text = [&](Field field) { return texts.text(field); };
  std::optional<std::int16_t> value;
  switch (partner) {
    case Field::CellWidth: value = linked_values::quotient(text(Field::SizeX), text(Field::Columns)); break;
    case Field::CellHeight: value = linked_values::quotient(text(Field::SizeY), text(Field::Rows)); break;
    case Field::SizeX: value = linked_values::integerProduct(text(Field::CellWidth), text(Field::Columns)); break;
    case Field::SizeY: value = linked_values::realProduct(text(Field::Rows), text(Field::CellHeight)); break;
    default: return;
  }
  // A nullopt value writes nothing, so the skipNext the caller has just set stays set and swallows
  // the next size-field write.
  if (value) texts.write(partner, number_text::formatDecimal(*value));
}

struct SizeRule {
  QString fallback;
  Field partner;
};

SizeRule sizeRule(Field field) {
  switch (field) {
    case Field::SizeX: return {QStringLiteral("640"), Field::CellWidth};
    case Field::SizeY: return {QStringLiteral("1"), Field::CellHeight};
    case Field::CellWidth: return {QStringLiteral("160"), Field::SizeX};
    default: return {QStringLiteral("120"), Field::SizeY};
  }
}

}  // namespace

bool GridFields::changed(Field field, Texts& texts, int mode, bool& skipNext) {
  if (field == Field::Columns || field == Field::Rows) {
    // Writing "4" re-enters changed() for the same count field. That inner call derives the
    // partner once, and this outer call then derives it again from the same texts.
    if (!readsAsPositive(texts.text(field))) texts.write(field, QStringLiteral("4"));
    skipNext = true;
    const bool columns = field == Field::Columns;
    // Mode 0 (page size typed) keeps the page size and re-derives the cell size. Any other mode
    // keeps the cell size and re-derives the page size.
    if (mode == 0) writePartner(columns ? Field::CellWidth : Field::CellHeight, texts);
    else writePartner(columns ? Field::SizeX : Field::SizeY, texts);
    return true;
  }
  // This write came from a partner derivation, so it is consumed here and runs no rule of its own.
  if (skipNext) {
    skipNext = false;
    return false;
  }
  const SizeRule rule = sizeRule(field);
  if (!readsAsPositive(texts.text(field))) texts.write(field, rule.fallback);
  skipNext = true;
  writePartner(rule.partner, texts);
  return true;
}

QString GridFields::Strings::text(Field field) const { return texts[int(field)]; }

// The string is stored before the rule runs, so the rule and any partner it derives read the new
// text.
void GridFields::Strings::write(Field field, const QString& text) {
  texts[int(field)] = text;
  changed(field, *this, mode, skipNext);
}

// The grid counts are read as 16-bit, as the count rule reads them. Page and cell sizes are read
// as 32-bit.
std::optional<QSize> GridFields::page() const { return pairOf(text(Field::SizeX), text(Field::SizeY), true); }
std::optional<QSize> GridFields::cell() const { return pairOf(text(Field::CellWidth), text(Field::CellHeight), true); }
std::optional<QSize> GridFields::grid() const { return pairOf(text(Field::Columns), text(Field::Rows), false); }

#include "engine/page/GridFields.h"

#include "engine/page/LinkedValues.h"
#include "platform/NumberText.h"

namespace {

bool readsAsPositive(const QString& text) {
  const auto value = number_text::readInt16(text);
  return value && *value >= 1;
}

std::optional<QSize> pairOf(const QString& first, const QString& second, bool wide) {
  const auto a = wide ? number_text::readInt32(first) : std::optional<std::int32_t>(number_text::readInt16(first));
  const auto b = wide ? number_text::readInt32(second) : std::optional<std::int32_t>(number_text::readInt16(second));
  if (!a || !b) return std::nullopt;
  return QSize(*a, *b);
}

}  // namespace

QString& GridFields::at(Field field) {
  switch (field) {
    case Field::SizeX: return sizeX_;
    case Field::SizeY: return sizeY_;
    case Field::CellWidth: return cellWidth_;
    case Field::CellHeight: return cellHeight_;
    case Field::Columns: return columns_;
    case Field::Rows: break;
  }
  return rows_;
}

const QString& GridFields::text(Field field) const { return const_cast<GridFields*>(this)->at(field); }

void GridFields::write(Field field, const QString& text) {
  at(field) = text;
  switch (field) {
    case Field::SizeX: return sizeWritten(field, QStringLiteral("640"), Field::CellWidth);
    case Field::SizeY: return sizeWritten(field, QStringLiteral("1"), Field::CellHeight);
    case Field::CellWidth: return sizeWritten(field, QStringLiteral("160"), Field::SizeX);
    case Field::CellHeight: return sizeWritten(field, QStringLiteral("120"), Field::SizeY);
    case Field::Columns: return countWritten(field, Field::CellWidth, Field::SizeX);
    case Field::Rows: return countWritten(field, Field::CellHeight, Field::SizeY);
  }
}

void GridFields::sizeWritten(Field field, const QString& fallback, Field partner) {
  if (skipNext_) {
    skipNext_ = false;
    return;
  }
  if (!readsAsPositive(at(field))) at(field) = fallback;
  skipNext_ = true;
  writePartner(partner);
}

void GridFields::countWritten(Field field, Field partnerInPageMode, Field partnerInCellMode) {
  if (!readsAsPositive(at(field))) at(field) = QStringLiteral("4");
  skipNext_ = true;
  writePartner(mode_ == 0 ? partnerInPageMode : partnerInCellMode);
}

// The partner is always a size field: written, its own rule only clears the flag.
void GridFields::writePartner(Field partner) {
  std::optional<std::int16_t> value;
  switch (partner) {
    case Field::CellWidth: value = linked_values::quotient(sizeX_, columns_); break;
    case Field::CellHeight: value = linked_values::quotient(sizeY_, rows_); break;
    case Field::SizeX: value = linked_values::integerProduct(cellWidth_, columns_); break;
    case Field::SizeY: value = linked_values::realProduct(rows_, cellHeight_); break;
    default: return;
  }
  if (!value) return;
  at(partner) = number_text::formatDecimal(*value);
  skipNext_ = false;
}

std::optional<QSize> GridFields::page() const { return pairOf(sizeX_, sizeY_, true); }
std::optional<QSize> GridFields::cell() const { return pairOf(cellWidth_, cellHeight_, true); }
std::optional<QSize> GridFields::grid() const { return pairOf(columns_, rows_, false); }

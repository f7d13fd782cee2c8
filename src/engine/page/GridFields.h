#pragma once

#include <QSize>
#include <QString>

#include <optional>

// The six linked grid fields and the setting mode as plain texts, with the rules the window's
// fields follow when each is written: a size field keeps picture size = cell size x count with
// its partner, a count field re-derives the partner its mode says; a field that does not read as
// a positive number takes its fallback. A partner write swallows the partner's own rule once, and
// a partner value beyond 16 bits is not written, leaving the next size-field write swallowed.
// A run without a window reads its stored grid through these rules, so it lays out exactly the
// page the window would.
class GridFields {
 public:
  enum class Field { SizeX, SizeY, CellWidth, CellHeight, Columns, Rows };

  // Writes the text into the field and runs its rule.
  void write(Field field, const QString& text);
  // 0: the page size is typed; anything else: the cell size is typed.
  void setMode(int mode) { mode_ = mode; }
  int mode() const { return mode_; }

  const QString& text(Field field) const;
  // The field pair as numbers; nullopt when one does not read.
  std::optional<QSize> page() const;
  std::optional<QSize> cell() const;
  std::optional<QSize> grid() const;

 private:
  QString& at(Field field);
  void sizeWritten(Field field, const QString& fallback, Field partner);
  void countWritten(Field field, Field partnerInPageMode, Field partnerInCellMode);
  void writePartner(Field partner);

  QString sizeX_ = QStringLiteral("640"), sizeY_ = QStringLiteral("480");
  QString cellWidth_ = QStringLiteral("320"), cellHeight_ = QStringLiteral("240");
  QString columns_ = QStringLiteral("2"), rows_ = QStringLiteral("2");
  int mode_ = -1;
  bool skipNext_ = false;
};

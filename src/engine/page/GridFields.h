#pragma once

#include <QSize>
#include <QString>

#include <optional>

// The six linked grid fields and the setting mode, with the rules every front end's fields follow
// when one is written: a size field keeps picture size = cell size x count with its partner, a
// count field re-derives the partner its mode says; a field that does not read as a positive
// number takes its fallback. A partner write swallows the partner's own rule once, and a partner
// value beyond 16 bits is not written, leaving the next size-field write swallowed. The window's
// text boxes run these rules from their change events; a run without a window keeps the texts
// here and reads its stored grid through them, so it lays out exactly the page the window would.
class GridFields {
 public:
  enum class Field { SizeX, SizeY, CellWidth, CellHeight, Columns, Rows };

  // Where the six texts are kept: plain strings here, the window's text boxes there. Writing a
  // field runs its rule, as a text box's change event does.
  class Texts {
   public:
    virtual ~Texts() = default;
    virtual QString text(Field field) const = 0;
    virtual void write(Field field, const QString& text) = 0;
  };
  // The rule of a field whose text has just changed, in the mode given (0: the page size is
  // typed; anything else: the cell size). skipNext carries the swallowing from one write to the
  // next. False when the change was swallowed.
  static bool changed(Field field, Texts& texts, int mode, bool& skipNext);

  // Writes the text into the field and runs its rule.
  void write(Field field, const QString& text) { strings_.write(field, text); }
  // 0: the page size is typed; anything else: the cell size is typed.
  void setMode(int mode) { strings_.mode = mode; }
  int mode() const { return strings_.mode; }

  QString text(Field field) const { return strings_.text(field); }
  // The field pair as numbers; nullopt when one does not read.
  std::optional<QSize> page() const;
  std::optional<QSize> cell() const;
  std::optional<QSize> grid() const;

 private:
  class Strings : public Texts {
   public:
    QString text(Field field) const override;
    void write(Field field, const QString& text) override;

    QString texts[6] = {QStringLiteral("640"), QStringLiteral("480"), QStringLiteral("320"),
                        QStringLiteral("240"), QStringLiteral("2"),   QStringLiteral("2")};
    int mode = -1;
    bool skipNext = false;
  };
  Strings strings_;
};

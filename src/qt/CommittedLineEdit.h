#pragma once

#include <QLineEdit>

#include <functional>

// A line edit that hands on what the user types only as an input method commits it. A Japanese
// input method composes its text first, and a composition begun over a selection empties the
// field at once: handed on, the empty text would run the field's rule (a size field puts its
// fallback there) and the committed "４８０" would land after that fallback.
class CommittedLineEdit : public QLineEdit {
 public:
  CommittedLineEdit(QWidget* parent, std::function<void(const QString&)> edited);

 protected:
  void inputMethodEvent(QInputMethodEvent* event) override;

 private:
  std::function<void(const QString&)> edited_;
  bool composing_ = false;
  bool heldBack_ = false;  // an edit made while composing, not handed on yet
};

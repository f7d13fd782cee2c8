#include "qt/CommittedLineEdit.h"

#include <QInputMethodEvent>

CommittedLineEdit::CommittedLineEdit(QWidget* parent, std::function<void(const QString&)> edited)
    : QLineEdit(parent), edited_(std::move(edited)) {
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
    heldBack_ = composing_;
    if (!composing_) edited_(text);
  });
}

// A composition given up leaves the field as its start made it, with no edit of its own to say so.
void CommittedLineEdit::inputMethodEvent(QInputMethodEvent* event) {
  composing_ = !event->preeditString().isEmpty();
  QLineEdit::inputMethodEvent(event);
  if (composing_ || !heldBack_) return;
  heldBack_ = false;
  edited_(text());
}

/*
 * Builds a spin control's up and down arrows, stacked flush with no margins, each passing its
 * clicks to the model.
 */
#include "qt/SpinArrows.h"

#include "controls/Controls.h"

#include <QToolButton>
#include <QVBoxLayout>

SpinArrows::SpinArrows(SpinButton& model, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  const auto addArrow = [&](Qt::ArrowType arrow, auto press) {
    auto* button = new QToolButton(this);
    button->setArrowType(arrow);
    // Auto-repeat keeps a held arrow stepping, and no focus leaves the keyboard focus on the text
    // box.
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(button, &QToolButton::clicked, this, press);
    layout->addWidget(button);
  };
  addArrow(Qt::UpArrow, [&model] { model.up(); });
  addArrow(Qt::DownArrow, [&model] { model.down(); });
}

/*
 * Each setter checks its input, stores the value and calls notifyView so the mirroring view
 * updates; where a handler follows, it runs after both, so the handler reads the new state.
 */
#include "controls/Controls.h"

#include "platform/NumberText.h"

#include <algorithm>

void PlacedControl::move(float left, float top, float width, float height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  notifyView();
}

void CommandButton::click() {
  // A button that is not usable ignores the click, and an unset handler is skipped.
  if (usable() && onClick) onClick();
}

void TextBox::setText(const QString& text) {
  text_ = text;
  notifyView();
  if (onChange) onChange();
}

bool CheckBox::setValue(int value) {
  if (value < 0 || value > 2) return false;
  value_ = value;
  notifyView();
  return true;
}

OptionGroup::OptionGroup(const QString& name, int count) {
  for (int i = 0; i < count; ++i)
    buttons_.push_back(std::make_unique<OptionButton>(QStringLiteral("%1(%2)").arg(name).arg(i)));
}

bool OptionGroup::select(int index) {
  if (index < 0 || index >= count()) return false;
  for (int i = 0; i < count(); ++i) {
    // Every button is rewritten, so select(1) on three buttons leaves only button 1 true, and each
    // button is notified on its own.
    buttons_[std::size_t(i)]->value_ = (i == index);
    buttons_[std::size_t(i)]->notifyView();
  }
  return true;
}

bool Slider::setValue(int value) {
  if (value < min_ || value > max_) return false;
  value_ = value;
  notifyView();
  return true;
}

bool ComboList::setListIndex(int index) {
  // With 3 items, indices -1 through 2 are accepted, and -1 clears the selection.
  if (index < -1 || index >= items_.size()) return false;
  index_ = index;
  notifyView();
  if (onClick) onClick();
  return true;
}

void SpinButton::stepBy(int delta) {
  // An unreadable buddy counts as the minimum, as the spin button's own value would be.
  const int current = number_text::readInt32(buddy_.text()).value_or(min_);
  // With a range of 0 to 10 and a buddy reading "9", up by 3 clamps 12 to 10.
  const int next = std::clamp(current + delta, min_, max_);
  const QString nextText = number_text::formatDecimal(next);
  // At the end of the range the arrow does nothing, like the platform's own spin buttons.
  if (next == current && buddy_.text() == nextText) return;
  // Writing through setText raises the buddy's onChange handler.
  buddy_.setText(nextText);
}

void StatusBar::setPanelText(int panel, const QString& text) { setPanelText(panel, text, text); }

void StatusBar::setPanelText(int panel, const QString& text, const QString& toolTip) {
  // Panel 1 is element 0; at() throws std::out_of_range for panel 0 or for any panel past
  // panelCount().
  panels_.at(std::size_t(panel - 1)) = Panel{text, toolTip};
  notifyView();
}

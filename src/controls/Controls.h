#pragma once

#include "platform/Control.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

// The controls model: the behaviour the window logic expects of its controls, without widgets.
// Unlike Qt's widgets, a text write raises the change handler on every write, also for the same
// text and also when the box is disabled; selecting the list by code raises its click handler.
// A Qt view mirrors these objects on screen (qt/), and tests drive them directly.


// A control the logic moves and sizes at run time, in its container's unit (pixels or twips),
// with the single precision the layout arithmetic produces.
class PlacedControl : public Control {
 public:
  using Control::Control;
  float left() const { return left_; }
  float top() const { return top_; }
  float width() const { return width_; }
  float height() const { return height_; }
  void move(float left, float top, float width, float height);

 private:
  float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

// Frames, and the plain containers that disable what they hold.
class Frame : public Control {
 public:
  using Control::Control;
};

class Label : public Control {
 public:
  using Control::Control;
};

class CommandButton : public Control {
 public:
  using Control::Control;
  std::function<void()> onClick;
  // A click as the user makes it: ignored while the button is not usable.
  void click();
};

class TextBox : public Control {
 public:
  using Control::Control;
  std::function<void()> onChange;

  const QString& text() const { return text_; }
  // Stores the text and runs the change handler before returning, on every write.
  void setText(const QString& text);

 private:
  QString text_;
};

// Values 0 (unchecked), 1 (checked), 2 (greyed).
class CheckBox : public Control {
 public:
  using Control::Control;
  int value() const { return value_; }
  // False, and nothing changed, for a value a check box cannot hold.
  bool setValue(int value);

 private:
  int value_ = 0;
};

class OptionButton : public Control {
 public:
  using Control::Control;
  bool value() const { return value_; }

 private:
  friend class OptionGroup;
  bool value_ = false;
};

// A control array of option buttons in one group: selecting one clears the others.
class OptionGroup {
 public:
  OptionGroup(const QString& name, int count);
  int count() const { return int(buttons_.size()); }
  OptionButton& operator[](int index) { return *buttons_.at(std::size_t(index)); }
  const OptionButton& operator[](int index) const { return *buttons_.at(std::size_t(index)); }
  // False, and nothing changed, for an index outside the array.
  bool select(int index);

 private:
  std::vector<std::unique_ptr<OptionButton>> buttons_;
};

class Slider : public Control {
 public:
  Slider(QString name, int minimum, int maximum) : Control(std::move(name)), min_(minimum), max_(maximum) {}
  int value() const { return value_; }
  int minimum() const { return min_; }
  int maximum() const { return max_; }
  // False, and nothing changed, for a value outside the range.
  bool setValue(int value);

 private:
  int min_, max_;
  int value_ = 0;
};

// A drop-down list the user picks from; -1 is no selection.
class ComboList : public Control {
 public:
  ComboList(QString name, QStringList items) : Control(std::move(name)), items_(std::move(items)) {}
  std::function<void()> onClick;
  const QStringList& items() const { return items_; }
  int listIndex() const { return index_; }
  // Raises the click handler on every selection, by the user or by code. False, and nothing
  // changed, for an index that names no item.
  bool setListIndex(int index);

 private:
  QStringList items_;
  int index_ = -1;
};

// A spin button edits its buddy: reads the number there, steps, clamps (no wrap), writes it back.
class SpinButton : public Control {
 public:
  SpinButton(QString name, TextBox& buddy, int minimum, int maximum, int step)
      : Control(std::move(name)), buddy_(buddy), min_(minimum), max_(maximum), step_(step) {}
  TextBox& buddy() const { return buddy_; }
  int minimum() const { return min_; }
  int maximum() const { return max_; }
  int step() const { return step_; }
  void up() { stepBy(step_); }
  void down() { stepBy(-step_); }

 private:
  void stepBy(int delta);
  TextBox& buddy_;
  int min_, max_, step_;
};

// Panels numbered from 1.
class StatusBar : public Control {
 public:
  StatusBar(QString name, int panels) : Control(std::move(name)), panels_(std::size_t(panels)) {}
  int panelCount() const { return int(panels_.size()); }
  const QString& panelText(int panel) const { return panels_.at(std::size_t(panel - 1)).text; }
  // Sets the text and shows it as the panel's tooltip too, so a text cut off by the panel's
  // width can still be read whole.
  void setPanelText(int panel, const QString& text);
  // A short text for the panel with a longer one, several lines if need be, as its tooltip.
  void setPanelText(int panel, const QString& text, const QString& toolTip);
  const QString& panelToolTip(int panel) const { return panels_.at(std::size_t(panel - 1)).toolTip; }

 private:
  struct Panel {
    QString text, toolTip;
  };
  std::vector<Panel> panels_;
};

// The form's own properties that the logic sets.
enum class MousePointer { Default = 0, Hourglass = 11 };

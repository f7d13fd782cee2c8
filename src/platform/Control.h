#pragma once

#include <QString>

#include <functional>

// What every control of the window has, the picture surfaces included: its design name, its own
// Enabled state, the frame it lies in, and a hook for the view that shows it. The controls the
// user types into and clicks are in controls/.
class Control {
 public:
  explicit Control(QString name) : name_(std::move(name)) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const QString& name() const { return name_; }

  // The control's own Enabled property.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Whether the user can reach it: it and every frame around it are enabled.
  bool usable() const;

  Control* container() const { return container_; }
  void setContainer(Control* container) { container_ = container; }

  // The view's hook: called after any change of state the screen shows.
  void setObserver(std::function<void()> observer) { observer_ = std::move(observer); }

 protected:
  void notifyView() const {
    if (observer_) observer_();
  }

 private:
  QString name_;
  bool enabled_ = true;
  Control* container_ = nullptr;
  std::function<void()> observer_;
};

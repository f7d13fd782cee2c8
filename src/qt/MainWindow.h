#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

#include <memory>

class Form1;
class DropArea;
class LiveFolder;

// The main window: a widget for every control of the inventory at its design place, bound to
// Form1's model. User input goes into the model; model changes come back into the widgets.
class MainWindow : public QWidget {
 public:
  explicit MainWindow(Form1& form, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The widget that shows the named control (null for controls that are never shown).
  QWidget* widgetFor(const QString& name) const { return widgets_.value(name); }
  DropArea* dropArea() const { return dropArea_; }

  // Places the files as a drop does.
  void dropFiles(const QStringList& paths);
  // Places the image files that arrive in folder from now on, until stopped.
  void watchFolder(const QString& folder);
  // The menu's command: asks for a folder to watch, or stops the watch that runs.
  void watchOrStopWatching();
  bool watching() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildWidgets();
  QWidget* createWidget(const struct ControlSpec& design, QWidget* parent);
  void applyTabOrder();

  Form1& form_;
  QHash<QString, QWidget*> widgets_;
  DropArea* dropArea_ = nullptr;
  std::unique_ptr<LiveFolder> liveFolder_;
};

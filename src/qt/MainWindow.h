#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

class Form1;
class DropArea;
class LanguageChoice;
class MainMenuBar;

// The main window: the menu bar, and under it the designed client area with a widget for every
// control of the inventory at its design place, bound to Form1's model. User input goes into the
// model; model changes come back into the widgets.
class MainWindow : public QWidget {
 public:
  MainWindow(Form1& form, LanguageChoice& language, QWidget* parent = nullptr);

  // The widget that shows the named control (null for controls that are never shown).
  QWidget* widgetFor(const QString& name) const { return widgets_.value(name); }
  DropArea* dropArea() const { return dropArea_; }
  // The designed window's client area, which the control positions are relative to.
  QWidget* clientArea() const { return client_; }
  MainMenuBar* menuBar() const { return menuBar_; }

  // Places the files as a drop does.
  void dropFiles(const QStringList& paths);
  // Places the image files that arrive in folder from now on, as the menu's watch command does.
  void watchFolder(const QString& folder);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildWidgets();
  QWidget* createWidget(const struct ControlSpec& design, QWidget* parent);
  void applyTabOrder();

  Form1& form_;
  QWidget* client_ = nullptr;
  MainMenuBar* menuBar_ = nullptr;
  QHash<QString, QWidget*> widgets_;
  DropArea* dropArea_ = nullptr;
};

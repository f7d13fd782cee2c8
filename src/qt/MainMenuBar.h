#pragma once

#include <QKeySequence>
#include <QList>
#include <QMenuBar>

#include <functional>

class Form1;
class LanguageChoice;
class QAction;

// The menu bar above the designed window. Each menu is built in one function below: a command
// added later is a line there, its logic in the model. Every command's action is named (its
// objectName) so that tests find it whatever language its caption is in.
class MainMenuBar : public QMenuBar {
 public:
  MainMenuBar(Form1& form, LanguageChoice& language, QWidget* window);

 private:
  void buildFileMenu();
  void buildSettingsMenu();
  void buildHelpMenu();
  void buildLanguageMenu(QMenu* settings);
  void buildAutoSaveFormatMenu(QMenu* settings);
  QAction* addCommand(QMenu* menu, const QString& caption, const char* name, std::function<void()> command,
                      const QKeySequence& shortcut = {});
  // A command a running drop turns off, as it turns off the designed frames.
  QAction* addCommandOffWhileBusy(QMenu* menu, const QString& caption, const char* name,
                                  std::function<void()> command, const QKeySequence& shortcut = {});
  void openPageDesign();

  Form1& form_;
  LanguageChoice& language_;
  QWidget* window_;
  QList<QAction*> offWhileBusy_;
};

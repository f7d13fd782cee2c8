#pragma once

#include <QKeySequence>
#include <QList>
#include <QMenuBar>

#include <functional>
#include <memory>

class Form1;
class LiveFolder;
class LanguageChoice;
class QAction;

// The menu bar above the designed window. Each menu is built in one function below: a command
// added later is a line there, its logic in the model. Every command's action is named (its
// objectName) so that tests find it whatever language its caption is in.
class MainMenuBar : public QMenuBar {
 public:
  MainMenuBar(Form1& form, LanguageChoice& language, QWidget* window);
  ~MainMenuBar() override;

  // Places the image files that arrive in folder from now on, until stopped by the menu or CANCEL.
  void watchFolder(const QString& folder);
  bool watching() const;
  // Ends the watch that runs, once the file being placed is done: its PDF is written.
  void stopWatching();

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
  // The watch command: asks for a folder to watch, or stops the watch that runs.
  void watchOrStopWatching();
  void showWatching(bool watching);

  Form1& form_;
  LanguageChoice& language_;
  QWidget* window_;
  QList<QAction*> offWhileBusy_;
  QAction* watchAction_ = nullptr;
  std::unique_ptr<LiveFolder> liveFolder_;
};

/*
 * Builds the main window's File, Settings and Help menus and ties them to Form1 and the language
 * choice. Commands that must not run during a drop go into offWhileBusy_. They are enabled only
 * while the form is neither busy nor watching a folder, and both the busyChanged handler and
 * showWatching apply that rule. Folder watching goes through a LiveFolder made on first use, and
 * when the watch ends the watch item is unchecked.
 */
#include "qt/MainMenuBar.h"

#include "window/Form1.h"
#include "window/LanguageChoice.h"
#include "window/LiveFolderTexts.h"
#include "window/MenuTexts.h"
#include "window/OutputTexts.h"
#include "window/LiveFolder.h"
#include "qt/PageDesignDialog.h"
#include "qt/PagePrinting.h"

#include <QActionGroup>
#include <QFileDialog>
#include <QMenu>

MainMenuBar::MainMenuBar(Form1& form, LanguageChoice& language, QWidget* window)
    : QMenuBar(window), form_(form), language_(language), window_(window) {
  buildFileMenu();
  buildSettingsMenu();
  buildHelpMenu();
  // Watching keeps them off as well, so the end of a drop does not turn them back on while a
  // folder is watched.
  connect(&form_.events, &WindowEvents::busyChanged, this, [this](bool busy) {
    for (QAction* action : offWhileBusy_) action->setEnabled(!busy && !form_.watching());
  });
}

void MainMenuBar::buildFileMenu() {
  QMenu* file = addMenu(menu_texts::fileMenu());
  addCommandOffWhileBusy(file, menu_texts::addPictures(), "addPictures", [this] { form_.mnuAddFiles_Click(); },
                         QKeySequence::Open);
  addCommandOffWhileBusy(file, menu_texts::addFolder(), "addFolder", [this] { form_.mnuAddFolder_Click(); });
  // Checked while a folder is watched; chosen again, it stops the watch.
  watchAction_ = addCommand(file, live_texts::watchMenuItem(), "watchFolder", [this] { watchOrStopWatching(); });
  watchAction_->setCheckable(true);
  file->addSeparator();
  addCommandOffWhileBusy(file, output_texts::printMenuItem(), "print", [this] { printCanvasWithDialog(form_, window_); },
                         QKeySequence::Print);
  file->addSeparator();
  // As the close box: also during a drop, which then ends at its next event point.
  addCommand(file, menu_texts::quit(), "quit", [this] { window_->close(); }, QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void MainMenuBar::buildSettingsMenu() {
  QMenu* settings = addMenu(menu_texts::settingsMenu());
  addCommandOffWhileBusy(settings, menu_texts::pageDesign(), "pageDesign", [this] { openPageDesign(); });
  buildAutoSaveFormatMenu(settings);
  buildLanguageMenu(settings);
}

// The option buttons choose JPG and BMP too, so the items are checked afresh each time the menu opens.
void MainMenuBar::buildAutoSaveFormatMenu(QMenu* settings) {
  QMenu* formats = settings->addMenu(output_texts::autoSaveFormatMenu());
  formats->menuAction()->setObjectName(QStringLiteral("autoSaveFormat"));
  // The submenu's own action is what gets turned off, so no format can be chosen while busy or
  // watching.
  offWhileBusy_ << formats->menuAction();
  // The group is exclusive, so at most one format item is checked at a time.
  auto* group = new QActionGroup(formats);
  QStringList names;
  for (PageFormat format : kPageFormats) names << pageFormatName(format);
  // The loop pairs captions[i] with kPageFormats[i], so each caption is taken to keep its format's
  // position.
  const QStringList captions = menu_texts::withAccessKeys(names);
  for (qsizetype i = 0; i < captions.size(); ++i) {
    const PageFormat format = kPageFormats[i];
    QAction* action = formats->addAction(captions[i]);
    action->setObjectName(QStringLiteral("format-") + pageFormatKey(format));
    action->setCheckable(true);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, format] { form_.chooseAutoSaveFormat(format); });
    // Connected with the action as context, so this refresh is dropped when the action is
    // destroyed.
    connect(formats, &QMenu::aboutToShow, action, [this, action, format] { action->setChecked(form_.autoSaveFormat() == format); });
  }
}

void MainMenuBar::buildLanguageMenu(QMenu* settings) {
  QMenu* languages = settings->addMenu(menu_texts::languageMenu());
  auto* group = new QActionGroup(languages);
  const auto addLanguage = [&](Language language, const QString& mnemonic, const char* name) {
    QAction* action = addCommand(languages, languageName(language) + mnemonic, name,
                                 [this, language] { language_.choose(language); });
    action->setCheckable(true);
    // Only the language chosen now starts checked; the group keeps it the only checked item
    // afterwards.
    action->setChecked(language == language_.chosen());
    group->addAction(action);
  };
  // Each language is named in itself, so anyone finds their own whatever is shown now.
  addLanguage(Language::Japanese, QStringLiteral("(&J)"), "languageJapanese");
  addLanguage(Language::English, QStringLiteral("(&E)"), "languageEnglish");
}

void MainMenuBar::buildHelpMenu() {
  QMenu* help = addMenu(menu_texts::helpMenu());
  // The About command runs the form's version-button handler, just as clicking that button does.
  addCommand(help, menu_texts::about(), "about", [this] { form_.btnVersion_Click(); });
}

QAction* MainMenuBar::addCommand(QMenu* menu, const QString& caption, const char* name, std::function<void()> command,
                                 const QKeySequence& shortcut) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(shortcut);
  // The command is moved into the slot and runs each time the action is triggered.
  connect(action, &QAction::triggered, this, [command = std::move(command)] { command(); });
  return action;
}

QAction* MainMenuBar::addCommandOffWhileBusy(QMenu* menu, const QString& caption, const char* name,
                                             std::function<void()> command, const QKeySequence& shortcut) {
  QAction* action = addCommand(menu, caption, name, std::move(command), shortcut);
  offWhileBusy_ << action;
  return action;
}

// Defined here, where LiveFolder is a complete type, so the liveFolder_ unique_ptr can be
// destroyed.
MainMenuBar::~MainMenuBar() = default;

void MainMenuBar::watchFolder(const QString& folder) {
  if (!liveFolder_) {
    // Made on the first watch and kept for later ones; its end unchecks the item and re-enables
    // the commands unless the form is busy.
    liveFolder_ = std::make_unique<LiveFolder>(form_);
    liveFolder_->onEnded = [this](bool) { showWatching(false); };
  }
  // If start() returns false, the item stays unchecked and the commands stay on.
  showWatching(liveFolder_->start(folder));
}

// While watching, the commands a drop turns off stay off, as the designed frames do.
void MainMenuBar::showWatching(bool watching) {
  watchAction_->setChecked(watching);
  for (QAction* action : offWhileBusy_) action->setEnabled(!watching && !form_.busy());
}

// liveFolder_ is null until the first watch, and that counts as not watching.
bool MainMenuBar::watching() const { return liveFolder_ && liveFolder_->active(); }

void MainMenuBar::stopWatching() {
  if (watching()) liveFolder_->stop();
}

void MainMenuBar::watchOrStopWatching() {
  if (watching()) {
    stopWatching();
    return;
  }
  // Unchecked first because triggering a checkable action has already checked it; if the folder
  // dialog is cancelled and returns an empty path, the item stays unchecked.
  watchAction_->setChecked(false);
  const QString folder = QFileDialog::getExistingDirectory(window_, live_texts::chooseWatchFolder());
  if (!folder.isEmpty()) watchFolder(folder);
}

void MainMenuBar::openPageDesign() {
  auto* dialog = new PageDesignDialog(form_, window_);
  // open() shows the dialog without blocking, and WA_DeleteOnClose frees it once closed, so
  // nothing here keeps a pointer to it.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

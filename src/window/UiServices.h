#pragma once

#include <QString>
#include <QStringList>

// The questions the window logic asks, named so that an answerer without a person (the batch
// mode, the tests) recognises them however they are worded or translated.
enum class Question {
  SaveFullPage,      // the page is full: save it?
  SavePartialPage,   // no pictures left: save the partly filled page?
  ReplaceFile,       // a file of the page's name exists: replace it?
};

// What the window logic asks of the outside world. The Qt implementation lives in qt/; tests use
// a scripted fake (tests/support). Image and file I/O are not here: they are real everywhere.
class UiServices {
 public:
  virtual ~UiServices() = default;

  // Lets pending window events run (clicks, repaints, the close box) and returns.
  virtual void doEvents() = 0;
  // Yes/No with the question icon and No as the default; true for Yes.
  virtual bool askYesNo(Question question, const QString& text, const QString& title) = 0;
  // A message with only an OK button, with the warning icon.
  virtual void showMessage(const QString& text, const QString& title) = 0;
  // A plain notice with only an OK button, with the information icon: nothing went wrong.
  virtual void showNotice(const QString& text, const QString& title) = 0;
  // The About dialog, modal, owned by the main window; returns when it is closed.
  virtual void showAbout() = 0;
  // Asks the user for a folder; empty when the user declines.
  virtual QString chooseFolder(const QString& title, const QString& startFolder) = 0;
  // Asks the user for files, several at once, offering the name filters ("Pictures (*.jpg *.png)")
  // in order; empty when the user declines.
  virtual QStringList chooseFiles(const QString& title, const QString& startFolder, const QStringList& nameFilters) = 0;
};

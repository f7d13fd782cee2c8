#pragma once

#include "window/UiServices.h"

#include <QElapsedTimer>

class QWidget;

// The window system's answers: Qt message boxes (Japanese buttons through Qt's translation),
// the event loop, the About dialog and the file and folder choosers, all owned by the main window.
class QtUiServices : public UiServices {
 public:
  void setOwner(QWidget* owner) { owner_ = owner; }

  void doEvents() override;
  bool askYesNo(Question question, const QString& text, const QString& title) override;
  void showMessage(const QString& text, const QString& title) override;
  void showNotice(const QString& text, const QString& title) override;
  void showAbout() override;
  QString chooseFolder(const QString& title, const QString& startFolder) override;
  QStringList chooseFiles(const QString& title, const QString& startFolder, const QStringList& nameFilters) override;

 private:
  QWidget* owner_ = nullptr;
  QElapsedTimer sinceEvents_;
};

#pragma once

#include "platform/UiServices.h"

#include <QStringList>

#include <functional>

// The window's questions answered as a run without anyone to ask must answer them. The question
// about a partly filled page is answered No: the run saves that page itself once the files are
// placed. Any other question (replacing an existing page) is answered No and fails the run, as
// does any message (a page that could not be written); the run is then asked to stop at once.
class BatchUiServices : public UiServices {
 public:
  explicit BatchUiServices(std::function<void()> stopRun) : stopRun_(std::move(stopRun)) {}

  void doEvents() override {}
  bool askYesNo(Question question, const QString& text, const QString& title) override;
  void showMessage(const QString& text, const QString& title) override;
  void showAbout() override {}
  QString chooseFolder(const QString&, const QString&) override { return {}; }
  QStringList chooseFiles(const QString&, const QString&, const QStringList&) override { return {}; }

  // What went wrong, one entry per failure, in order.
  const QStringList& errors() const { return errors_; }

 private:
  void fail(const QString& error);

  std::function<void()> stopRun_;
  QStringList errors_;
};

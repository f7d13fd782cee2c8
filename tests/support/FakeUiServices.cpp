/*
 * Test double for the window's UI services. Answers, folder choices and file choices come from
 * queues the test fills beforehand, and each call records what was asked. doEvents counts event
 * points and runs the actions scheduled for that count.
 */
#include "support/FakeUiServices.h"

#include <gtest/gtest.h>

// The counter is raised before lookup, so an action scheduled with atEventPoint(1, …) runs on the
// very next call.
void FakeUiServices::doEvents() {
  ++eventPoints_;
  const auto it = actions_.find(eventPoints_);
  if (it == actions_.end()) return;
  for (auto& action : it->second) action();
}

// Every question is recorded even when unscripted. That case marks the test failed and answers No,
// and the test carries on.
bool FakeUiServices::askYesNo(Question question, const QString& text, const QString& title) {
  questions_.push_back({question, text, title});
  if (answers_.empty()) {
    unanswered_ = true;
    ADD_FAILURE() << "unexpected question: " << text.toStdString();
    return false;
  }
  const bool yes = answers_.front();
  answers_.pop_front();
  return yes;
}

// An empty queue returns an empty string, the same as a user who cancelled.
QString FakeUiServices::chooseFolder(const QString&, const QString&) {
  ++folderRequests_;
  if (folders_.empty()) return {};
  QString folder = folders_.front();
  folders_.pop_front();
  return folder;
}

QStringList FakeUiServices::chooseFiles(const QString& title, const QString& startFolder, const QStringList& nameFilters) {
  fileRequests_.push_back({title, startFolder, nameFilters});
  if (fileChoices_.empty()) return {};
  QStringList files = fileChoices_.front();
  fileChoices_.pop_front();
  return files;
}

#pragma once

#include "window/UiServices.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <vector>

// A scripted stand-in for the window system. Questions are answered from a script (a question
// nobody scripted fails the test); every question and message is recorded; actions can be
// scheduled for the Nth event point (a CANCEL click, a reset, closing the window).
class FakeUiServices : public UiServices {
 public:
  struct Asked {
    Question question;
    QString text, title;
  };
  struct Shown {
    QString text, title;
    bool notice = false;  // shown as a plain notice, not a warning
  };

  // Answers for the next questions, in order: true = Yes.
  void answer(std::initializer_list<bool> answers) { answers_.insert(answers_.end(), answers); }
  // Runs action at the n-th call of doEvents from now (counted from 1).
  void atEventPoint(int n, std::function<void()> action) { actions_[eventPoints_ + n].push_back(std::move(action)); }
  // Folders returned by chooseFolder, in order; empty means the user declined.
  void chooseFolders(std::initializer_list<QString> folders) { folders_.insert(folders_.end(), folders); }
  // Answers for chooseFiles, in order; an empty list means the user declined.
  void chooseFiles(std::initializer_list<QStringList> choices) { fileChoices_.insert(fileChoices_.end(), choices); }

  // How many times events were let run so far.
  int eventPoints() const { return eventPoints_; }
  const std::vector<Asked>& questions() const { return questions_; }
  const std::vector<Shown>& messages() const { return messages_; }
  int aboutShown() const { return aboutShown_; }
  int folderRequests() const { return folderRequests_; }
  struct FileRequest {
    QString title, startFolder;
    QStringList nameFilters;
  };
  const std::vector<FileRequest>& fileRequests() const { return fileRequests_; }
  bool unansweredQuestion() const { return unanswered_; }

  void doEvents() override;
  bool askYesNo(Question question, const QString& text, const QString& title) override;
  void showMessage(const QString& text, const QString& title) override { messages_.push_back({text, title}); }
  void showNotice(const QString& text, const QString& title) override { messages_.push_back({text, title, true}); }
  void showAbout() override { ++aboutShown_; }
  QString chooseFolder(const QString& title, const QString& startFolder) override;
  QStringList chooseFiles(const QString& title, const QString& startFolder, const QStringList& nameFilters) override;

 private:
  std::deque<bool> answers_;
  std::map<int, std::vector<std::function<void()>>> actions_;
  std::deque<QString> folders_;
  std::deque<QStringList> fileChoices_;
  std::vector<FileRequest> fileRequests_;
  std::vector<Asked> questions_;
  std::vector<Shown> messages_;
  int eventPoints_ = 0;
  int aboutShown_ = 0;
  int folderRequests_ = 0;
  bool unanswered_ = false;
};

/*
 * A recording AboutServices for tests: each call is appended, in call order, to a public list, and
 * the two fields set beforehand decide what startProgram and fileListed answer.
 */
#pragma once

#include "about/AboutServices.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

// Records what the About dialog asks for; programs start and files are listed as told.
class FakeAboutServices : public AboutServices {
 public:
  struct Message {
    QString text, title;
  };

  bool startSucceeds = true;
  QSet<QString> listedFiles;

  QStringList started;
  QStringList listingQueries;
  std::vector<Message> messages;
  QStringList openedUrls;

  bool startProgram(const QString& commandLine) override {
    started << commandLine;
    return startSucceeds;
  }
  // The query is recorded even when the answer is false, so a test can tell a skipped lookup from
  // a failed one.
  bool fileListed(const QString& path) override {
    listingQueries << path;
    return listedFiles.contains(path);
  }
  void showMessage(const QString& text, const QString& title) override { messages.push_back({text, title}); }
  void openUrl(const QString& address) override { openedUrls << address; }
};

#pragma once

#include "engine/run/PageQuestions.h"
#include "engine/sinks/SinkTexts.h"

#include <QStringList>

#include <deque>

// The page engine's questions answered from a script: a full page is saved unless told otherwise,
// a file in the way is replaced or not as set, and each failed write is answered with the next
// folder given (none left: give up). Every message the engine would show is kept, in its words.
class ScriptedPageQuestions : public PageQuestions {
 public:
  bool saveFull = true;
  bool savePartial = true;
  bool replace = false;
  std::deque<QString> folders;
  QStringList messages;
  QStringList replaceAsked;

  bool saveFullPage() override { return saveFull; }
  bool savePartialPage() override { return savePartial; }
  bool replaceFile(const QString& path) override {
    replaceAsked << path;
    return replace;
  }
  void saveFailed(const QString& path, const QString& reason) override { messages << sink_texts::pageNotSaved(path, reason); }
  QString otherFolder(const QString&) override {
    if (folders.empty()) return {};
    const QString next = folders.front();
    folders.pop_front();
    return next;
  }
  void lastPageReached() override { messages << sink_texts::lastPageReached(); }
};

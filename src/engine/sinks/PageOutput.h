#pragma once

#include "engine/sinks/PageFiles.h"
#include "engine/sinks/PageFormat.h"
#include "engine/sinks/PageSink.h"

#include <memory>

// The sink pages go to in the chosen way, and the files they are written as.
class PageOutput {
 public:
  explicit PageOutput(PageQuestions& questions) : files_(questions) {}

  PageFiles& files() { return files_; }
  const PageFiles& files() const { return files_; }

  // A new choice makes a new sink; choose it between runs, once the previous one has ended.
  void choose(const SinkChoice& choice);
  const SinkChoice& choice() const { return choice_; }
  PageSink& sink();

  SinkResult page(const FullPage& page) { return sink().page(page, files_); }
  SinkResult end() { return sink().end(files_); }
  LeftOverPages takeUpLeftOver(LeftOver mode) { return sink().takeUpLeftOver(files_, mode); }

 private:
  PageFiles files_;
  SinkChoice choice_;
  std::unique_ptr<PageSink> sink_;
};

#pragma once

#include <QElapsedTimer>

#include <cstdio>

// A one-line progress bar for a terminal, redrawn in place at most ten times a second.
class ProgressBar {
 public:
  explicit ProgressBar(std::FILE* out) : out_(out) {}
  void show(qsizetype done, qsizetype total);
  // Clears the line, so what is printed next starts on a clean line.
  void finish();

 private:
  std::FILE* out_;
  QElapsedTimer sinceDrawn_;
  bool drawn_ = false;
};

#include "batch/BatchUiServices.h"

bool BatchUiServices::askYesNo(Question question, const QString& text, const QString&) {
  switch (question) {
    case Question::SavePartialPage:
      return false;
    case Question::ReplaceFile:
      fail(QStringLiteral("%1 No: the file stays (--overwrite replaces it)").arg(text));
      return false;
    case Question::SaveFullPage:
      break;
  }
  fail(QStringLiteral("no one to answer: %1").arg(text));
  return false;
}

void BatchUiServices::showMessage(const QString& text, const QString&) { fail(text); }

void BatchUiServices::fail(const QString& error) {
  errors_ << error;
  if (stopRun_) stopRun_();
}

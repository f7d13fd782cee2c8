/*
 * Answers window questions for a run with no user. A partial-page question is declined silently,
 * while a replace question, a full-page question or any message is recorded in errors_ and calls
 * stopRun_ when one was given.
 */
#include "batch/BatchUiServices.h"

#include "batch/BatchTexts.h"

bool BatchUiServices::askYesNo(Question question, const QString& text, const QString&) {
  switch (question) {
    case Question::SavePartialPage:
      return false;
    case Question::ReplaceFile:
      fail(batch_texts::fileStays(text));
      return false;
    case Question::SaveFullPage:
      // SaveFullPage leaves the switch and fails the run below with the no-one-to-answer text.
      break;
  }
  fail(batch_texts::noOneToAnswer(text));
  return false;
}

void BatchUiServices::showMessage(const QString& text, const QString&) { fail(text); }

void BatchUiServices::fail(const QString& error) {
  errors_ << error;
  if (stopRun_) stopRun_();
}

/*
 * Each failing answer adds its text to errors_ and requests cancellation through the shared token.
 * replaceFile always answers No, after recording the question together with the refusal.
 */
#include "batch/BatchQuestions.h"

#include "batch/BatchTexts.h"
#include "engine/run/CancelToken.h"
#include "engine/sinks/SinkTexts.h"

bool BatchQuestions::replaceFile(const QString& path) {
  fail(batch_texts::fileStays(sink_texts::replaceFileQuestion(path)));
  return false;
}

void BatchQuestions::saveFailed(const QString& path, const QString& reason) { fail(sink_texts::pageNotSaved(path, reason)); }

void BatchQuestions::lastPageReached() { fail(sink_texts::lastPageReached()); }

void BatchQuestions::fail(const QString& error) {
  errors_ << error;
  cancel_.request();
}

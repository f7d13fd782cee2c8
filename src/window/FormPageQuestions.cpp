/*
 * Answers the page engine's questions through UiServices: the yes/no questions go to askYesNo with
 * their Question tag, the text and the save title. Failures and the last-page note go to
 * showMessage, and another folder is picked through chooseFolder, starting from the current one.
 */
#include "engine/sinks/SinkTexts.h"
#include "window/FormPageQuestions.h"

#include "window/UiServices.h"
#include "window/WindowTexts.h"

bool FormPageQuestions::saveFullPage() {
  return ui_.askYesNo(Question::SaveFullPage, window_texts::saveFullPageQuestion(), window_texts::saveTitle());
}

bool FormPageQuestions::savePartialPage() {
  return ui_.askYesNo(Question::SavePartialPage, window_texts::savePartialPageQuestion(), window_texts::saveTitle());
}

bool FormPageQuestions::replaceFile(const QString& path) {
  return ui_.askYesNo(Question::ReplaceFile, sink_texts::replaceFileQuestion(path), window_texts::saveTitle());
}

void FormPageQuestions::saveFailed(const QString& path, const QString& reason) {
  ui_.showMessage(sink_texts::pageNotSaved(path, reason), window_texts::saveTitle());
}

QString FormPageQuestions::otherFolder(const QString& current) {
  return ui_.chooseFolder(window_texts::chooseSaveFolder(), current);
}

// Unlike the save messages, this note carries the program title rather than the save title.
void FormPageQuestions::lastPageReached() { ui_.showMessage(sink_texts::lastPageReached(), window_texts::programTitle()); }

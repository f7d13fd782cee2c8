#pragma once

#include "engine/run/PageQuestions.h"

class UiServices;

// The page engine's questions asked as the window asks them: its message boxes, in its words.
class FormPageQuestions : public PageQuestions {
 public:
  explicit FormPageQuestions(UiServices& ui) : ui_(ui) {}

  bool saveFullPage() override;
  bool savePartialPage() override;
  bool replaceFile(const QString& path) override;
  void saveFailed(const QString& path, const QString& reason) override;
  QString otherFolder(const QString& current) override;
  void lastPageReached() override;

 private:
  UiServices& ui_;
};

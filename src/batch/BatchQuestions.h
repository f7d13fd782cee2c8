#pragma once

#include "engine/run/PageQuestions.h"

#include <QStringList>

class CancelToken;

// The page engine's questions answered as a run without anyone to ask must answer them. A full
// page is always saved, and the partly filled last page is saved by the run itself once the files
// are placed. Replacing an existing page is refused unless --overwrite was given (then it is never
// asked), and the refusal fails the run, as does a page that cannot be written; the run is then
// asked to stop.
class BatchQuestions : public PageQuestions {
 public:
  explicit BatchQuestions(CancelToken& cancel) : cancel_(cancel) {}

  bool saveFullPage() override { return true; }
  bool savePartialPage() override { return false; }
  bool replaceFile(const QString& path) override;
  void saveFailed(const QString& path, const QString& reason) override;
  QString otherFolder(const QString&) override { return {}; }
  void lastPageReached() override;

  // What went wrong, one entry per failure, in order.
  const QStringList& errors() const { return errors_; }
  void fail(const QString& error);

 private:
  CancelToken& cancel_;
  QStringList errors_;
};

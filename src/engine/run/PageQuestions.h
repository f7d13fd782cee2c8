#pragma once

#include <QString>

// What the page engine asks of whoever runs it. The window answers with its message boxes; a run
// without a window answers from its options. Nothing here is matched by its wording.
class PageQuestions {
 public:
  virtual ~PageQuestions() = default;

  // The page is full and is not saved automatically: save it?
  virtual bool saveFullPage() = 0;
  // No pictures are left and the last page is only partly filled: save it?
  virtual bool savePartialPage() = 0;
  // Something stands at path already: replace it?
  virtual bool replaceFile(const QString& path) = 0;
  // The file at path could not be written, for reason.
  virtual void saveFailed(const QString& path, const QString& reason) = 0;
  // After a failed write: another folder to try, or empty to give up.
  virtual QString otherFolder(const QString& current) = 0;
  // The last page number there is was saved; no page can follow it.
  virtual void lastPageReached() = 0;
};

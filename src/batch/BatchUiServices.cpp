#include "batch/BatchUiServices.h"

namespace {

const QString kPartialPageQuestion = QStringLiteral("もう画像がありません｡この状態で画像を保存しますか？");
const QString kOverwriteQuestionEnd = QStringLiteral("を上書保存しますか？");

}  // namespace

bool BatchUiServices::askYesNo(const QString& text, const QString&) {
  if (text == kPartialPageQuestion) return false;
  if (text.endsWith(kOverwriteQuestionEnd)) {
    fail(QStringLiteral("%1 exists; not replaced (--overwrite replaces it)").arg(text.chopped(kOverwriteQuestionEnd.size())));
  } else {
    fail(QStringLiteral("no one to answer: %1").arg(text));
  }
  return false;
}

void BatchUiServices::showMessage(const QString& text, const QString&) { fail(text); }

void BatchUiServices::fail(const QString& error) {
  errors_ << error;
  if (stopRun_) stopRun_();
}

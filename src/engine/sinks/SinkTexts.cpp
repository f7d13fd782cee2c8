/*
 * Each user-facing text is built here by translating its source string and then filling in its
 * placeholders; callers get back finished strings.
 */
#include "engine/sinks/SinkTexts.h"

#include <QCoreApplication>

namespace sink_texts {

QString replaceFileQuestion(const QString& path) { return QCoreApplication::translate("Pixquilt", "%1を上書保存しますか？").arg(path); }
QString pageNotSaved(const QString& path, const QString& reason) {
  // A single two-argument arg fills %1 and %2 in one pass, so a path that itself contains "%2" is
  // not substituted a second time.
  return QCoreApplication::translate("Pixquilt", "%1 を保存できませんでした｡\n%2").arg(path, reason);
}
// 32767 is the largest value of the 16-bit signed type that page numbers are kept in.
QString lastPageReached() { return QCoreApplication::translate("Pixquilt", "ﾍﾟｰｼﾞ番号が上限の 32767 に達しました｡ﾍﾟｰｼﾞをﾘｾｯﾄしてから続けて下さい｡"); }
QString baseNameHoldsSeparator(const QString& baseName, QChar separator) {
  // separator is the character baseNameHasFolderPart matched, so the user sees the separator that
  // caused the refusal.
  return QCoreApplication::translate("Pixquilt", "ﾌｧｲﾙﾈｰﾑ「%1」にはﾌｫﾙﾀﾞの区切り(%2)が含まれているため､保存先のﾌｫﾙﾀﾞの外に書き込まれてしまいます｡").arg(baseName, separator);
}
QString baseNameIsAFolderName(const QString& baseName) {
  return QCoreApplication::translate("Pixquilt", "ﾌｧｲﾙﾈｰﾑ「%1」はﾌｫﾙﾀﾞｰを指す名前のため使えません｡").arg(baseName);
}
QString saveAreaOutsideCanvas(int areaWidth, int areaHeight, int width, int height) {
  // Each chained arg fills the lowest-numbered placeholder still left: first width, then height,
  // then the canvas's width and height.
  return QCoreApplication::translate("Pixquilt", "保存する範囲 %1 × %2 が画像 %3 × %4 に収まりません｡").arg(areaWidth).arg(areaHeight).arg(width).arg(height);
}
QString indexNotWritten(const QString& path, const QString& reason) {
  return QCoreApplication::translate("LiveFolder", "ﾍﾟｰｼﾞの記録 %1 を書き込めませんでした: %2").arg(path, reason);
}
QString noWriterFor(const QString& formatName) {
  return QCoreApplication::translate("Output", "%1形式で書き込む機能がありません｡(Qt の画像形式ﾌﾟﾗｸﾞｲﾝ qt6-image-formats-plugins が必要です)")
      .arg(formatName);
}
QString notASpooledPage() { return QCoreApplication::translate("Pixquilt", "このﾌﾟﾛｸﾞﾗﾑが書いたﾍﾟｰｼﾞのﾌｧｲﾙではありません｡"); }
QString spooledPageCutShort() { return QCoreApplication::translate("Pixquilt", "ﾍﾟｰｼﾞのﾌｧｲﾙが途中で切れています｡"); }
QString spooledPageDamaged() { return QCoreApplication::translate("Pixquilt", "ﾍﾟｰｼﾞのﾌｧｲﾙが壊れています｡"); }
QString leftOverPagesWritten(const QString& path, int pages) {
  // translate fills %n with pages and picks the plural form; arg then fills %1.
  return QCoreApplication::translate("Pixquilt", "前回保存されなかった %n ﾍﾟｰｼﾞを %1 に保存しました｡", nullptr, pages).arg(path);
}
QString leftOverPagesCarriedOn(int pages, int first, int last) {
  // %n is the page count; the chained args fill %1 with the first page number and %2 with the
  // last.
  return QCoreApplication::translate("Pixquilt", "前回保存されなかった %n ﾍﾟｰｼﾞ(%1～%2)を今回の PDF の始めに入れます｡", nullptr, pages).arg(first).arg(last);
}
QString leftOverPagePassedOver(const QString& path, const QString& reason) {
  return QCoreApplication::translate("Pixquilt", "！！前回の残りのﾍﾟｰｼﾞ %1 を読めないため飛ばしました｡\n%2").arg(path, reason);
}

}  // namespace sink_texts

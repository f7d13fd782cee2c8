/*
 * Supplies the texts the window shows: titles, questions, status notes and error messages, each
 * passed through QCoreApplication::translate under one shared context so an installed translator
 * can replace it. Numbers, paths and names are filled into %-placeholders with QString::arg. The
 * functions share no state and can be called in any order; the callers choose which one fits the
 * case.
 */
#include "app/WindowTexts.h"

#include "app/ApplicationIdentity.h"

#include <QCoreApplication>

namespace window_texts {

QString programTitle() { return programName(); }
QString saveTitle() { return QCoreApplication::translate("Pixquilt", "画像の保存"); }

QString saveFullPageQuestion() { return QCoreApplication::translate("Pixquilt", "この画像を保存しますか？"); }
QString savePartialPageQuestion() { return QCoreApplication::translate("Pixquilt", "もう画像がありません｡この状態で画像を保存しますか？"); }
QString replaceFileQuestion(const QString& path) { return QCoreApplication::translate("Pixquilt", "%1を上書保存しますか？").arg(path); }

QString pageNotSaved(const QString& path, const QString& reason) {
  // The two-argument arg fills %1 and %2 in one pass, so a percent sign inside the path is not
  // taken as a placeholder for the reason.
  return QCoreApplication::translate("Pixquilt", "%1 を保存できませんでした｡\n%2").arg(path, reason);
}
QString lastPageReached() { return QCoreApplication::translate("Pixquilt", "ﾍﾟｰｼﾞ番号が上限の 32767 に達しました｡ﾍﾟｰｼﾞをﾘｾｯﾄしてから続けて下さい｡"); }
QString tooManyCells(int rows, int columns) {
  return QCoreApplication::translate("Pixquilt", "縦枚数 %1 × 横枚数 %2 は多すぎて設定できません｡(1ﾍﾟｰｼﾞ 32767 枚まで)").arg(rows).arg(columns);
}
// The limit is shown exactly as passed, with no scaling here; the caller must give it in the unit
// the text names.
QString canvasTooLarge(int width, int height, qint64 budgetInTenThousands) {
  return QCoreApplication::translate("Pixquilt", "総画素 %1 × %2 の画像は大きすぎて作成できません｡(%3 万画素まで)").arg(width).arg(height).arg(budgetInTenThousands);
}
QString canvasOutOfMemory(int width, int height) {
  return QCoreApplication::translate("Pixquilt", "総画素 %1 × %2 の画像を作成するﾒﾓﾘが足りません｡").arg(width).arg(height);
}
QString chooseSaveFolder() { return QCoreApplication::translate("Pixquilt", "ﾍﾟｰｼﾞを保存するﾌｫﾙﾀﾞｰを選んで下さい"); }

QString dropInvitation() { return QCoreApplication::translate("Pixquilt", "●上の黒いｳｲﾝﾄﾞｳに画像ﾌｧｲﾙをﾄﾞﾛｯﾌﾟして下さい｡"); }
QString cancelPressed() { return QCoreApplication::translate("Pixquilt", "！！ｷｬﾝｾﾙﾎﾞﾀﾝが押されました。"); }
QString saving(const QString& path) { return QCoreApplication::translate("Pixquilt", "☆%1 を保存しています｡").arg(path); }
// Built without translate, since it holds only numbers and a slash; progress(3, 12) gives "3 /
// 12".
QString progress(int done, int total) { return QStringLiteral("%1 / %2").arg(done).arg(total); }

// Picks one of four forms: the reason in brackets only when firstReason is not empty, and the
// count of further files only when others is above zero. For example, an empty reason with others
// = 2 takes the third form, which shows the name and 2.
QString unreadableNote(const QString& firstName, const QString& firstReason, qsizetype others) {
  if (firstReason.isEmpty() && others == 0) return QCoreApplication::translate("Pixquilt", "！！読み込めないﾌｧｲﾙがありました: %1").arg(firstName);
  if (others == 0) return QCoreApplication::translate("Pixquilt", "！！読み込めないﾌｧｲﾙがありました: %1 (%2)").arg(firstName, firstReason);
  if (firstReason.isEmpty()) return QCoreApplication::translate("Pixquilt", "！！読み込めないﾌｧｲﾙがありました: %1 ほか %2 件").arg(firstName).arg(others);
  return QCoreApplication::translate("Pixquilt", "！！読み込めないﾌｧｲﾙがありました: %1 (%2) ほか %3 件").arg(firstName, firstReason).arg(others);
}
QString unreadableCount(qsizetype count) { return QCoreApplication::translate("Pixquilt", "！！読み込めないﾌｧｲﾙが %1 件ありました｡").arg(count); }
QString dropStopped(int notPlaced) { return QCoreApplication::translate("Pixquilt", "！！ﾄﾞﾛｯﾌﾟを中止しました｡残りの %1 ﾌｧｲﾙは置いていません｡").arg(notPlaced); }

// Joins two sentences: one naming the side that is zero, and one saying how to fix it. widthZero
// picks the side word for both sentences, and, when the page size was typed, also which grid count
// that field must reach.
QString zeroCellNote(bool widthZero, bool pageSizeTyped) {
  const QString side = widthZero ? QCoreApplication::translate("Pixquilt", "幅") : QCoreApplication::translate("Pixquilt", "高さ");
  const QString remedy = pageSizeTyped ? QCoreApplication::translate("Pixquilt", "総画素の%1を%2以上にして下さい｡").arg(side, widthZero ? QCoreApplication::translate("Pixquilt", "横枚数") : QCoreApplication::translate("Pixquilt", "縦枚数"))
                                       : QCoreApplication::translate("Pixquilt", "ｻﾑﾈｲﾙの%1を 1 以上にして下さい｡").arg(side);
  return QCoreApplication::translate("Pixquilt", "！！ｻﾑﾈｲﾙの%1が 0 なのでﾄﾞﾛｯﾌﾟできません｡").arg(side) + remedy;
}

// Index 0 gives the first label and any other index gives the second, so a value outside 0..1 is
// shown as the second mode.
QString settingMode(int index) { return index == 0 ? QCoreApplication::translate("Pixquilt", "総画素基準") : QCoreApplication::translate("Pixquilt", "ｻﾑﾈｲﾙ基準"); }

QString baseNameHoldsSeparator(const QString& baseName, QChar separator) {
  return QCoreApplication::translate("Pixquilt", "ﾌｧｲﾙﾈｰﾑ「%1」にはﾌｫﾙﾀﾞの区切り(%2)が含まれているため､保存先のﾌｫﾙﾀﾞの外に書き込まれてしまいます｡").arg(baseName, separator);
}
// The area comes first and the canvas second, in the same order the placeholders appear.
QString saveAreaOutsideCanvas(int areaWidth, int areaHeight, int width, int height) {
  return QCoreApplication::translate("Pixquilt", "保存する範囲 %1 × %2 が画像 %3 × %4 に収まりません｡").arg(areaWidth).arg(areaHeight).arg(width).arg(height);
}

}  // namespace window_texts

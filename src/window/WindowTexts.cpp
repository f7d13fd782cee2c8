/*
 * Gives each window text through QCoreApplication::translate under the one context "Pixquilt", so
 * an installed translator replaces the Japanese source, and the varying parts are filled in after
 * translation. The counting texts pass their count as translate's n so a translation can pick a
 * plural form. The composite texts choose among whole sentences rather than joining fragments, so
 * each sentence reaches the translator complete.
 */
#include "window/WindowTexts.h"

#include "platform/ApplicationIdentity.h"

#include <QCoreApplication>

namespace window_texts {

// The title is the program name as programName gives it, not passed through translate here.
QString programTitle() { return programName(); }
QString saveTitle() { return QCoreApplication::translate("Pixquilt", "画像の保存"); }

QString saveFullPageQuestion() { return QCoreApplication::translate("Pixquilt", "この画像を保存しますか？"); }
QString savePartialPageQuestion() { return QCoreApplication::translate("Pixquilt", "もう画像がありません｡この状態で画像を保存しますか？"); }
QString chooseSaveFolder() { return QCoreApplication::translate("Pixquilt", "ﾍﾟｰｼﾞを保存するﾌｫﾙﾀﾞｰを選んで下さい"); }

QString dropInvitation() { return QCoreApplication::translate("Pixquilt", "●上の黒いｳｲﾝﾄﾞｳに画像ﾌｧｲﾙをﾄﾞﾛｯﾌﾟして下さい｡"); }
QString cancelPressed() { return QCoreApplication::translate("Pixquilt", "！！ｷｬﾝｾﾙﾎﾞﾀﾝが押されました。"); }
QString saving(const QString& path) { return QCoreApplication::translate("Pixquilt", "☆%1 を保存しています｡").arg(path); }
// Digits and a slash only, so nothing to translate: 3 of 10 gives "3 / 10".
QString progress(int done, int total) { return QStringLiteral("%1 / %2").arg(done).arg(total); }

// Four whole sentences, chosen by whether a reason is known and whether other files failed too. An
// empty reason with others 0 gives only the name; reason "x" with others 2 gives the name, "(x)"
// and the count 2.
QString unreadableNote(const QString& firstName, const QString& firstReason, qsizetype others) {
  if (firstReason.isEmpty() && others == 0) return QCoreApplication::translate("Pixquilt", "！！読み込めないﾌｧｲﾙがありました: %1").arg(firstName);
  if (others == 0) return QCoreApplication::translate("Pixquilt", "！！読み込めないﾌｧｲﾙがありました: %1 (%2)").arg(firstName, firstReason);
  if (firstReason.isEmpty()) return QCoreApplication::translate("Pixquilt", "！！読み込めないﾌｧｲﾙがありました: %1 ほか %2 件").arg(firstName).arg(others);
  return QCoreApplication::translate("Pixquilt", "！！読み込めないﾌｧｲﾙがありました: %1 (%2) ほか %3 件").arg(firstName, firstReason).arg(others);
}
QString unreadableCount(qsizetype count) {
  // The count becomes translate's n, which fills %n and lets the translation choose singular or
  // plural, as LanguageTest checks for 1 and 3.
  return QCoreApplication::translate("Pixquilt", "！！読み込めないﾌｧｲﾙが %n 件ありました｡", nullptr, int(count));
}
QString dropStopped(int notPlaced) {
  return QCoreApplication::translate("Pixquilt", "！！ﾄﾞﾛｯﾌﾟを中止しました｡残りの %n ﾌｧｲﾙは置いていません｡", nullptr, notPlaced);
}

// widthZero picks the width words, otherwise the height words. With the page size typed, the
// remedy names the page's side and the matching count across or down; otherwise it asks for the
// cell's own side to be at least 1.
QString zeroCellNote(bool widthZero, bool pageSizeTyped) {
  const QString side = widthZero ? QCoreApplication::translate("Pixquilt", "幅") : QCoreApplication::translate("Pixquilt", "高さ");
  const QString remedy = pageSizeTyped ? QCoreApplication::translate("Pixquilt", "総画素の%1を%2以上にして下さい｡").arg(side, widthZero ? QCoreApplication::translate("Pixquilt", "横枚数") : QCoreApplication::translate("Pixquilt", "縦枚数"))
                                       : QCoreApplication::translate("Pixquilt", "ｻﾑﾈｲﾙの%1を 1 以上にして下さい｡").arg(side);
  return QCoreApplication::translate("Pixquilt", "！！ｻﾑﾈｲﾙの%1が 0 なのでﾄﾞﾛｯﾌﾟできません｡").arg(side) + remedy;
}

// Any index other than 0 gives the second mode's text.
QString settingMode(int index) { return index == 0 ? QCoreApplication::translate("Pixquilt", "総画素基準") : QCoreApplication::translate("Pixquilt", "ｻﾑﾈｲﾙ基準"); }

}  // namespace window_texts

/*
 * Supplies the folder watch's texts. Each is translated in the LiveFolder context through
 * QCoreApplication::translate, so a loaded translator can replace the Japanese source text, and
 * placeholders are filled with arg after translation.
 */
#include "window/LiveFolderTexts.h"

#include <QCoreApplication>

namespace live_texts {

QString watchMenuItem() { return QCoreApplication::translate("LiveFolder", "フォルダーを監視(&W)…"); }
QString chooseWatchFolder() { return QCoreApplication::translate("LiveFolder", "監視するフォルダーを選んで下さい"); }

QString watching(const QString& folder) { return QCoreApplication::translate("LiveFolder", "ﾌｫﾙﾀﾞｰを監視中: %1").arg(folder); }
QString alreadyThere(qsizetype count) {
  // The qsizetype count is narrowed to int for translate, which puts it in place of %n and may
  // pick a plural form by it.
  return QCoreApplication::translate("LiveFolder", "監視の開始前からある %n ﾌｧｲﾙは置きません｡", nullptr, int(count));
}
QString placedInPart(const QString& name) {
  return QCoreApplication::translate("LiveFolder", "！！%1 は一部だけ読めたものを配置しました｡").arg(name);
}
QString noDropWhileWatching() {
  return QCoreApplication::translate("LiveFolder", "！！ﾌｫﾙﾀﾞｰの監視中はﾄﾞﾛｯﾌﾟを受け付けません｡CANCEL で監視を終了できます｡");
}
QString watchStopped(const QString& folder) {
  return QCoreApplication::translate("LiveFolder", "ﾌｫﾙﾀﾞｰの監視を終了しました: %1").arg(folder);
}
QString keptPageResumed(int cells) {
  return QCoreApplication::translate("LiveFolder", "前回のﾍﾟｰｼﾞを復元しました｡(%n 枚)", nullptr, cells);
}
QString keptPageMissing(const QString& names, qsizetype count) {
  // Both kinds of placeholder are used here: %n takes count inside translate, then %1 takes the
  // names through arg.
  return QCoreApplication::translate("LiveFolder", "！！前回のﾍﾟｰｼﾞの %n ﾌｧｲﾙが見つからないため､空けてあります: %1", nullptr, int(count))
      .arg(names);
}
QString keptPageUnreadable(const QString& reason) {
  return QCoreApplication::translate("LiveFolder", "！！前回のﾍﾟｰｼﾞを復元できませんでした: %1").arg(reason);
}
QString keptPageOtherGrid() { return QCoreApplication::translate("LiveFolder", "枚数かｻﾑﾈｲﾙの大きさが変わっています"); }

// The texts from here on label the drop group's controls; an & before a letter marks that
// control's keyboard mnemonic.
QString dropGroup() { return QCoreApplication::translate("LiveFolder", "ファイルの順序と範囲"); }
QString order() { return QCoreApplication::translate("LiveFolder", "順序(&N)"); }
// Order values 1 to 3 have their own names; 0 and any other value fall to the default name.
QString orderName(int order) {
  switch (order) {
    case 1: return QCoreApplication::translate("LiveFolder", "名前の順");
    case 2: return QCoreApplication::translate("LiveFolder", "撮影日時の順");
    case 3: return QCoreApplication::translate("LiveFolder", "更新日時の順");
    default: return QCoreApplication::translate("LiveFolder", "ドロップした順");
  }
}
QString reverse() { return QCoreApplication::translate("LiveFolder", "逆の順(&V)"); }
QString recursive() { return QCoreApplication::translate("LiveFolder", "フォルダーはサブフォルダーまで読み込む(&U)"); }
QString pageIndex() { return QCoreApplication::translate("LiveFolder", "ページごとに配置の記録(JSON)を保存する(&X)"); }

}  // namespace live_texts

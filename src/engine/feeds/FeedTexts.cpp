/*
 * The watch messages go through QCoreApplication::translate in the LiveFolder context, so a
 * catalogue can replace the source text; %1 and %2 take the folder or path and the reason.
 */
#include "engine/feeds/FeedTexts.h"

#include <QCoreApplication>

namespace feed_texts {

QString folderGone(const QString& folder) {
  return QCoreApplication::translate("LiveFolder", "！！監視中のﾌｫﾙﾀﾞｰが削除されたか名前が変わりました｡監視を終了しました: %1").arg(folder);
}
QString cannotWatch(const QString& folder, const QString& reason) {
  return QCoreApplication::translate("LiveFolder", "！！%1 を監視できません: %2").arg(folder, reason);
}

QString notWritten(const QString& path, const QString& reason) {
  return QCoreApplication::translate("LiveFolder", "！！%1 を書き込めませんでした｡監視を終了しました: %2").arg(path, reason);
}

}  // namespace feed_texts

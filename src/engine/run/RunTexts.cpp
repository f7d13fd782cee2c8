/*
 * Builds each reason a kept page is refused, translated in the LiveFolder context, with its counts
 * or name filled in.
 */
#include "engine/run/RunTexts.h"

#include <QCoreApplication>

namespace run_texts {

QString notAKeptPage() { return QCoreApplication::translate("LiveFolder", "ﾍﾟｰｼﾞの記録として読めません"); }
QString moreCellsThanThePage(qsizetype entries, int cells) {
  // %n takes the entry count and picks the plural form; %1 is the page's cell count.
  return QCoreApplication::translate("LiveFolder", "ﾍﾟｰｼﾞの %1 ｺﾏに %n 件の記録があります", nullptr, int(entries)).arg(cells);
}
// The zero-based cell index is shown counted from one.
QString cellListedTwice(int cell) { return QCoreApplication::translate("LiveFolder", "ｺﾏ %1 が2度記録されています").arg(cell + 1); }
QString unknownField(const QString& name) { return QCoreApplication::translate("LiveFolder", "知らない項目 %1 があります").arg(name); }

}  // namespace run_texts

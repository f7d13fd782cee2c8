/*
 * Builds the translated reasons a grid or page design cannot be used, filling the numbers into
 * Japanese source texts with QString::arg.
 */
#include "engine/page/GridTexts.h"

#include <QCoreApplication>
#include <QLocale>

namespace grid_texts {

QString tooManyCells(int rows, int columns) {
  // Each arg() call fills the lowest remaining placeholder, so rows go to %1 and columns to %2.
  return QCoreApplication::translate("Pixquilt", "縦枚数 %1 × 横枚数 %2 は多すぎて設定できません｡(1ﾍﾟｰｼﾞ 32767 枚まで)").arg(rows).arg(columns);
}
QString canvasTooLarge(int width, int height, qint64 budgetPixels) {
  // Grouped by thousands in either language: "150,000,000".
  const QLocale grouped(QLocale::English);
  // The pixel count is taken in qint64 because the product of two ints can pass the int range; for
  // example, 50000 × 50000 = 2,500,000,000. The final two-argument arg() fills %3 and %4.
  return QCoreApplication::translate("Pixquilt", "総画素 %1 × %2 (%3 画素)の画像は大きすぎて作成できません｡(1ﾍﾟｰｼﾞ %4 画素まで)")
      .arg(width)
      .arg(height)
      .arg(grouped.toString(qint64(width) * height), grouped.toString(budgetPixels));
}
QString canvasOutOfMemory(int width, int height) {
  return QCoreApplication::translate("Pixquilt", "総画素 %1 × %2 の画像を作成するﾒﾓﾘが足りません｡").arg(width).arg(height);
}

QString gapLeavesNoRoom(int largest) {
  return QCoreApplication::translate("PageDesign", "間隔が大きすぎて画像の入る場所がありません。(このページでは %1 画素まで)").arg(largest);
}
QString marginLeavesNoRoom(int largest) {
  return QCoreApplication::translate("PageDesign", "余白が大きすぎて画像の入る場所がありません。(このページでは %1 画素まで)").arg(largest);
}
QString textLeavesNoRoom(int largest) {
  return QCoreApplication::translate("PageDesign", "文字が大きすぎて画像の入る場所がありません。(このページでは %1 画素まで)").arg(largest);
}

QString lengthNeedsResolution(const QString& length) {
  return QCoreApplication::translate("PageDesign", "「%1」を画素に直すには、解像度(dpi)か用紙を指定してください。").arg(length);
}
QString lengthTooLong(const QString& length, int dpi, int largestPixels) {
  // %1 is the length as the user gave it, such as "5mm", and %3 is the largest pixel count allowed
  // for that length.
  return QCoreApplication::translate("PageDesign", "「%1」は %2 dpi で %3 画素を超えます。").arg(length).arg(dpi).arg(largestPixels);
}

}  // namespace grid_texts

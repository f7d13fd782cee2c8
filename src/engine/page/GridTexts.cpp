#include "engine/page/GridTexts.h"

#include <QCoreApplication>

namespace grid_texts {

QString tooManyCells(int rows, int columns) {
  return QCoreApplication::translate("Pixquilt", "縦枚数 %1 × 横枚数 %2 は多すぎて設定できません｡(1ﾍﾟｰｼﾞ 32767 枚まで)").arg(rows).arg(columns);
}
QString canvasTooLarge(int width, int height, qint64 budgetInTenThousands) {
  return QCoreApplication::translate("Pixquilt", "総画素 %1 × %2 の画像は大きすぎて作成できません｡(%3 万画素まで)").arg(width).arg(height).arg(budgetInTenThousands);
}
QString canvasOutOfMemory(int width, int height) {
  return QCoreApplication::translate("Pixquilt", "総画素 %1 × %2 の画像を作成するﾒﾓﾘが足りません｡").arg(width).arg(height);
}

}  // namespace grid_texts

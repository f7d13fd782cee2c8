/*
 * Reads the filled cells from the composer and rebuilds a kept page from them on a cleared canvas.
 */
#include "window/Form1.h"

QList<PlacedCell> Form1::filledCells() const { return composer_.filledCells(CellCount); }

QStringList Form1::resumePage(std::int16_t page, const QString& folder, std::int16_t cellCount,
                              const QList<PlacedCell>& cells) {
  textPage.setText(QString::number(page));
  textFolder.setText(folder);
  composer_.forgetCells();
  QStringList missing;
  for (const PlacedCell& cell : cells)
    if (!placeImageInCell(cell.file(), std::int16_t(cell.index)).placed) missing << cell.path;
  CellCount = cellCount;
  // A page on the canvas can be saved, as after a drop.
  btnJPG.setEnabled(true);
  btnBMP.setEnabled(true);
  return missing;
}

/*
 * Lists the page's placed cells in index order and rebuilds a kept page by placing its files
 * again.
 */
#include "app/Form1.h"

#include <algorithm>

QList<PlacedCell> Form1::filledCells() const {
  QList<PlacedCell> cells;
  // Entries at or past CellCount are left out.
  for (const PlacedCell& cell : placedCells_)
    if (cell.index < CellCount) cells << cell;
  std::sort(cells.begin(), cells.end(), [](const PlacedCell& a, const PlacedCell& b) { return a.index < b.index; });
  return cells;
}

QStringList Form1::resumePage(std::int16_t page, const QString& folder, std::int16_t cellCount,
                              const QList<PlacedCell>& cells) {
  textPage.setText(QString::number(page));
  textFolder.setText(folder);
  placedCells_.clear();
  QStringList missing;
  for (const PlacedCell& cell : cells)
    if (!placeImageInCell(cell.path, std::int16_t(cell.index)).placed) missing << cell.path;
  // Set from the kept count, not from what loaded, so a missing file leaves its cell empty but
  // counted.
  CellCount = cellCount;
  // A page on the canvas can be saved, as after a drop.
  btnJPG.setEnabled(true);
  btnBMP.setEnabled(true);
  return missing;
}

#include "app/Form1.h"

#include "compose/PicResizeAPI.h"
#include "platform/NumberText.h"
#include "platform/PictureSource.h"
#include "platform/Resample.h"

#include <optional>

namespace {

// A cell's corner along one axis: the exact pitch of the picture size over the count, rounded per
// cell, so uneven divisions spread evenly (104 over 3 gives 0, 35, 69). Fails, like a division by
// zero or a value past 32 bits, when it cannot be computed.
std::optional<std::int32_t> cellCorner(const QString& pictureSize, std::int16_t count, int position) {
  const auto size = number_text::readInt32(pictureSize);
  if (!size || count == 0) return std::nullopt;
  const double pitch = double(*size) / count;
  return number_text::toInt32(position * pitch);
}

}  // namespace

// Loads the file, fits it into a cell-sized scratch surface and copies that whole surface, black
// bands included, onto the canvas at the cell's corner. A file that cannot be loaded draws
// nothing and gives its reason, so the drop can leave the cell free rather than draw the
// previous file's picture into it again. A
// picture read only in part (a truncated file) is placed, with the reason it may be incomplete.
Form1::Placement Form1::placeImageInCell(const QString& fileName, std::int16_t cellIndex) {
  const std::int32_t cellWidth = number_text::readInt32(textThWidth.text()).value_or(0);
  const std::int32_t cellHeight = number_text::readInt32(textThHeight.text()).value_or(0);
  PicThumSrc.setWidth(cellWidth);
  PicThumSrc.setHeight(cellHeight);

  const LoadResult loaded = pictures_.load(fileName, QSize(cellWidth, cellHeight));
  if (!loaded.ok()) return {false, loaded.error};
  PicOrigin.setPicture(loaded.picture);
  FitPicture(PicThumSrc, PicOrigin);

  const std::int32_t x = CellLeft(cellIndex);
  const std::int32_t y = CellTop(cellIndex);
  const QRect fitted = FittedRect(QSizeF(PicThumSrc.scaleWidth(), PicThumSrc.scaleHeight()),
                                  QSizeF(PicOrigin.scaleWidth(), PicOrigin.scaleHeight()))
                           .value_or(QRect());
  placedCells_.insert(cellIndex, {cellIndex, fileName, loaded.picture.natural, fitted.translated(x, y)});
  copyPixels(PicThumDest.imageForDrawing(), x, y, cellWidth, cellHeight, PicThumSrc.image());
  PicThumDest.markChanged(QRect(x, y, cellWidth, cellHeight));
  Image2.setPicture(&PicThumDest);
  return {true, loaded.note};
}

std::int16_t Form1::PutImageInCell(const QString& fileName, const std::int16_t& cellIndex) {
  return placeImageInCell(fileName, cellIndex).placed ? 0 : 1;
}

// A corner that cannot be computed (a column or row count of 0, an unreadable field) is 0.
std::int32_t Form1::CellLeft(std::int16_t cellIndex) const {
  const auto columns = number_text::readInt16(textTATE.text());
  if (!columns || *columns == 0) return 0;
  return cellCorner(textSizeX.text(), *columns, cellIndex % *columns).value_or(0);
}

std::int32_t Form1::CellTop(std::int16_t cellIndex) const {
  const auto rows = number_text::readInt16(textYOKO.text());
  const auto columns = number_text::readInt16(textTATE.text());
  if (!rows || !columns || *columns == 0) return 0;
  return cellCorner(textSizeY.text(), *rows, cellIndex / *columns).value_or(0);
}

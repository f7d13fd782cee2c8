#include "window/ControlInventory.h"
#include "window/Form1.h"
#include "window/WindowTexts.h"
#include "engine/page/GridGeometry.h"
#include "engine/page/GridTexts.h"
#include "platform/NumberText.h"
#include "window/UiServices.h"

namespace {

float pixelsOf(int twips) { return float(twips / window_design::TwipsPerPixel); }

struct GridNumbers {
  std::int32_t sizeX, sizeY;
  std::int16_t columns, rows;
};

// The four grid fields as numbers; nothing when one does not read (the field handlers keep
// them readable, so this only guards against what they cannot prevent).
std::optional<GridNumbers> readGrid(const TextBox& sizeX, const TextBox& sizeY, const TextBox& columns, const TextBox& rows) {
  const auto sx = number_text::readInt32(sizeX.text());
  const auto sy = number_text::readInt32(sizeY.text());
  const auto t = number_text::readInt16(columns.text());
  const auto y = number_text::readInt16(rows.text());
  if (!sx || !sy || !t || !y) return std::nullopt;
  return GridNumbers{*sx, *sy, *t, *y};
}

}  // namespace

// Applies the grid fields to the canvas: sized and emptied, cells per page counted, the drop area
// fitted into its frame. A grid that cannot be held (more than 32767 cells, or a canvas beyond the
// pixel budget) is refused with a message and changes nothing, so the settings stay edited and
// the next apply tries again.
void Form1::btnSet_Click() {
  const auto grid = readGrid(textSizeX, textSizeY, textTATE, textYOKO);
  if (!grid) return;
  const std::int32_t cells = std::int32_t(grid->rows) * grid->columns;
  const std::int64_t pixels = std::int64_t(std::max(grid->sizeX, 0)) * std::max(grid->sizeY, 0);
  if (cells > 32767) {
    ui_.showMessage(grid_texts::tooManyCells(grid->rows, grid->columns), window_texts::programTitle());
    return;
  }
  if (pixels > grid_geometry::kCanvasPixelBudget) {
    ui_.showMessage(grid_texts::canvasTooLarge(grid->sizeX, grid->sizeY, grid_geometry::kCanvasPixelBudget),
                    window_texts::programTitle());
    return;
  }

  const QSize previous(PicThumDest.width(), PicThumDest.height());
  CellsPerPage = std::int16_t(cells);
  CellCount = 0;
  PicThumDest.move(0, 0, grid->sizeX, grid->sizeY);
  PicThumDest.clearPicture();
  if (pixels > 0 && PicThumDest.pixelSize().isEmpty()) {
    PicThumDest.move(0, 0, previous.width(), previous.height());
    PicThumDest.clearPicture();
    ui_.showMessage(grid_texts::canvasOutOfMemory(grid->sizeX, grid->sizeY), window_texts::programTitle());
    return;
  }

  const ControlSpec& frame = controlSpec(QStringLiteral("FrmPic"));
  const QRectF area = grid_geometry::dropArea(grid->sizeX, grid->sizeY, pixelsOf(frame.width), pixelsOf(frame.height));
  Image2.move(float(area.left()), float(area.top()), float(area.width()), float(area.height()));
  Image2.setPicture(&PicThumDest);
  SettingsDirty = false;
  btnJPG.setEnabled(false);
  btnBMP.setEnabled(false);
  showDropReadiness();
}

QString Form1::zeroCellNote() const {
  const QSize cell = cellSize();
  const bool widthZero = cell.width() <= 0;
  if (!widthZero && cell.height() > 0) return {};
  // The page size is typed in the first mode, the cell size in the other.
  return window_texts::zeroCellNote(widthZero, CmbSettei.listIndex() == 0);
}

void Form1::showDropReadiness() {
  const QString note = zeroCellNote();
  if (!note.isEmpty())
    StatusBar1.setPanelText(1, note);
  else if (zeroCellShown_)
    StatusBar1.setPanelText(1, window_texts::dropInvitation());
  zeroCellShown_ = !note.isEmpty();
}

// The sample picture resized to the picture's aspect, with the grid's lines drawn over it.
void Form1::DrawLayoutPreview() {
  const auto grid = readGrid(textSizeX, textSizeY, textTATE, textYOKO);
  if (!grid) return;
  const ControlSpec& frame = controlSpec(QStringLiteral("FrmSetPict"));
  const QRectF place = grid_geometry::previewPlacement(grid->sizeX, grid->sizeY, float(frame.width), float(frame.height));
  Picture1.move(float(place.left()), float(place.top()), float(place.width()), float(place.height()));
  Picture1.cls();
  if (grid->columns < 1 || grid->rows < 1) return;
  for (int i = 1; i <= grid->columns; ++i) {
    const float x = grid_geometry::gridLinePosition(i, Picture1.width(), grid->columns);
    Picture1.line(x, 0, x, Picture1.height());
  }
  for (int i = 1; i <= grid->rows; ++i) {
    const float y = grid_geometry::gridLinePosition(i, Picture1.height(), grid->rows);
    Picture1.line(0, y, Picture1.width(), y);
  }
}

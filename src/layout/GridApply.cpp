#include "app/ControlInventory.h"
#include "app/Form1.h"
#include "layout/GridGeometry.h"
#include "platform/NumberText.h"
#include "platform/UiServices.h"

namespace {

float pixelsOf(int twips) { return float(twips / window_design::TwipsPerPixel); }

}  // namespace

// Applies the grid fields to the canvas: sized and emptied, cells per page counted, the drop area
// fitted into its frame. A grid that cannot be held (more than 32767 cells, or a canvas beyond the
// pixel budget) is refused with a message and changes nothing, so the settings stay edited and
// the next apply tries again.
void Form1::btnSet_Click() {
  const auto sx = number_text::readInt32(textSizeX.text());
  const auto sy = number_text::readInt32(textSizeY.text());
  const auto columns = number_text::readInt16(textTATE.text());
  const auto rows = number_text::readInt16(textYOKO.text());
  if (!sx || !sy || !columns || !rows) return;

  const std::int32_t cells = std::int32_t(*rows) * *columns;
  const std::int64_t pixels = std::int64_t(std::max(*sx, 0)) * std::max(*sy, 0);
  const QString size = QStringLiteral("%1 × %2").arg(*sx).arg(*sy);
  if (cells > 32767) {
    ui_.showMessage(QStringLiteral("縦枚数 %1 × 横枚数 %2 は多すぎて設定できません｡(1ﾍﾟｰｼﾞ 32767 枚まで)")
                        .arg(*rows).arg(*columns),
                    QStringLiteral("Pixquilt"));
    return;
  }
  const QSize previous(PicThumDest.width(), PicThumDest.height());
  if (pixels > grid_geometry::kCanvasPixelBudget) {
    ui_.showMessage(QStringLiteral("総画素 %1 の画像は大きすぎて作成できません｡(%2 万画素まで)")
                        .arg(size).arg(grid_geometry::kCanvasPixelBudget / 10000),
                    QStringLiteral("Pixquilt"));
    return;
  }

  CellsPerPage = std::int16_t(cells);
  CellCount = 0;
  PicThumDest.move(0, 0, *sx, *sy);
  PicThumDest.clearPicture();
  if (pixels > 0 && PicThumDest.image().isNull()) {
    PicThumDest.move(0, 0, previous.width(), previous.height());
    PicThumDest.clearPicture();
    ui_.showMessage(QStringLiteral("総画素 %1 の画像を作成するﾒﾓﾘが足りません｡").arg(size), QStringLiteral("Pixquilt"));
    return;
  }

  const ControlSpec& frame = controlSpec(QStringLiteral("FrmPic"));
  const QRectF area = grid_geometry::dropArea(*sx, *sy, pixelsOf(frame.width), pixelsOf(frame.height));
  Image2.move(float(area.left()), float(area.top()), float(area.width()), float(area.height()));
  Image2.setPicture(&PicThumDest);
  SettingsDirty = false;
  btnJPG.setEnabled(false);
  btnBMP.setEnabled(false);
}

// The sample picture resized to the picture's aspect, with the grid's lines drawn over it.
void Form1::DrawLayoutPreview() {
  const auto columns = number_text::readInt16(textTATE.text());
  const auto rows = number_text::readInt16(textYOKO.text());
  const auto sx = number_text::readInt32(textSizeX.text());
  const auto sy = number_text::readInt32(textSizeY.text());
  if (!columns || !rows || !sx || !sy) return;

  const ControlSpec& frame = controlSpec(QStringLiteral("FrmSetPict"));
  const QRectF place = grid_geometry::previewPlacement(*sx, *sy, float(frame.width), float(frame.height));
  Picture1.move(float(place.left()), float(place.top()), float(place.width()), float(place.height()));
  Picture1.cls();
  if (*columns < 1 || *rows < 1) return;
  for (int i = 1; i <= *columns; ++i) {
    const float x = grid_geometry::gridLinePosition(i, Picture1.width(), *columns);
    Picture1.line(x, 0, x, Picture1.height());
  }
  for (int i = 1; i <= *rows; ++i) {
    const float y = grid_geometry::gridLinePosition(i, Picture1.height(), *rows);
    Picture1.line(0, y, Picture1.width(), y);
  }
}

#include "engine/sinks/PdfPageGeometry.h"

#include "engine/page/PaperSizes.h"

namespace {

constexpr double kPointsPerInch = 72.0;
// A page without a stored resolution is the window's BMP, whose pixels are 96 to the inch: the
// PDF page then has the size every other program gives that BMP.
constexpr int kUnstatedDpi = 96;

}  // namespace

std::optional<QSizeF> paperSizeInPoints(const QString& paper) {
  const std::optional<QSizeF> millimetres = paper_sizes::millimetres(paper);
  if (!millimetres) return std::nullopt;
  return *millimetres * (kPointsPerInch / 25.4);
}

PdfPageGeometry pdfPageGeometry(QSize pixels, const QString& paper, int dpi) {
  const QSizeF natural = QSizeF(pixels) * kPointsPerInch / (dpi > 0 ? dpi : kUnstatedDpi);
  const std::optional<QSizeF> sheet = paper.isEmpty() ? std::nullopt : paperSizeInPoints(paper);
  if (!sheet) return {natural, QRectF(QPointF(0, 0), natural)};
  QSizeF drawn = natural;
  if (dpi <= 0 || drawn.width() > sheet->width() || drawn.height() > sheet->height())
    drawn = natural.scaled(*sheet, Qt::KeepAspectRatio);
  const QPointF corner((sheet->width() - drawn.width()) / 2, (sheet->height() - drawn.height()) / 2);
  return {*sheet, QRectF(corner, drawn)};
}

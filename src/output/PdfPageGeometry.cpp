/*
 * Works out a PDF page for a picture: the sheet size in points, and the rectangle the picture
 * fills on it. paperSizeInPoints turns a paper name, optionally ending in "-landscape", into
 * points by matching QPageSize keys. pdfPageGeometry sizes the picture from its pixels and dpi,
 * then fits and centres it on that sheet, or makes the page the picture's own size when no known
 * paper is named.
 */
#include "output/PdfPageGeometry.h"

#include <QPageSize>

namespace {

constexpr double kPointsPerInch = 72.0;
// Print resolution for a page whose design names none: fine enough that the pixels do not show.
constexpr int kDefaultDpi = 300;

const QString kLandscape = QStringLiteral("-landscape");

}  // namespace

std::optional<QSizeF> paperSizeInPoints(const QString& paper) {
  const bool landscape = paper.endsWith(kLandscape, Qt::CaseInsensitive);
  const QString name = landscape ? paper.chopped(kLandscape.size()) : paper;
  for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
    const auto size = QPageSize::PageSizeId(id);
    // Custom has no fixed size, so a paper named like it stays unknown.
    if (size == QPageSize::Custom || QPageSize::key(size).compare(name, Qt::CaseInsensitive) != 0) continue;
    // Inch papers exactly, the others through millimetres: QPageSize's points are whole ones.
    const QSizeF points = QPageSize::definitionUnits(size) == QPageSize::Inch
                              ? QPageSize::definitionSize(size) * kPointsPerInch
                              : QPageSize::size(size, QPageSize::Millimeter) * (kPointsPerInch / 25.4);
    return landscape ? points.transposed() : points;
  }
  // Unknown name: the caller then prints the page at the picture's own size.
  return std::nullopt;
}

PdfPageGeometry pdfPageGeometry(QSize pixels, const QString& paper, int dpi) {
  const QSizeF natural = QSizeF(pixels) * kPointsPerInch / (dpi > 0 ? dpi : kDefaultDpi);
  const std::optional<QSizeF> sheet = paper.isEmpty() ? std::nullopt : paperSizeInPoints(paper);
  if (!sheet) return {natural, QRectF(QPointF(0, 0), natural)};
  QSizeF drawn = natural;
  // Example: 1200×900 px with dpi 0 is 288×216 pt at 300 dpi, scaled to A4's 595.28 width, giving
  // 446.46 high.
  if (dpi <= 0 || drawn.width() > sheet->width() || drawn.height() > sheet->height())
    drawn = natural.scaled(*sheet, Qt::KeepAspectRatio);
  // Centres it: (841.89 − 446.46) / 2 ≈ 197.72 pt above and below.
  const QPointF corner((sheet->width() - drawn.width()) / 2, (sheet->height() - drawn.height()) / 2);
  return {*sheet, QRectF(corner, drawn)};
}

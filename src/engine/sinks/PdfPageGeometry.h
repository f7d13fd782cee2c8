#pragma once

#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <optional>

// Where a page of pixels goes on a PDF page, in points (1/72 inch) from the top-left corner.
struct PdfPageGeometry {
  QSizeF page;
  QRectF image;
};

// A paper's size in points by its name as the page design stores it ("A4", "L判",
// "A4-landscape"); nullopt for a name that is not a paper.
std::optional<QSizeF> paperSizeInPoints(const QString& paper);

// Without a paper the PDF page is the picture at the design's DPI (96 without one). On a paper
// the picture keeps its size at the design's DPI, or fills the paper without a DPI, never
// larger than the paper, and is centred on it.
PdfPageGeometry pdfPageGeometry(QSize pixels, const QString& paper, int dpi);

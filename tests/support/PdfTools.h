#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

// A PDF as poppler's tools (pdfinfo, pdftoppm; Debian's poppler-utils) read it: an independent
// reader, so a PDF our writer gets wrong is caught even if our own reading would agree with it.
struct PdfInfo {
  QString error;  // empty when pdfinfo read the file
  int pages = 0;
  QSizeF firstPageSize;  // points
  // The document information as pdfinfo decodes it; empty where the file has none.
  QString title;
  QString producer;
  QString created;  // ISO 8601, as pdfinfo -isodates writes it
};
PdfInfo readPdfInfo(const QString& path);

// The page (from 1) rendered at dpi; a null image when pdftoppm fails.
QImage renderPdfPage(const QString& path, int page, int dpi);

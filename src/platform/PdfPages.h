#pragma once

#include <QDateTime>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

// What a PDF says of itself in its document information.
struct PdfDocumentInfo {
  QString title;
  QDateTime created;
  QString producer;  // the program that wrote it, with its version
};

// A page of a PDF: `page` points large, showing a JPEG picture pixels wide and high over `image`
// (points, from the page's top-left corner). The JPEG bytes are length bytes of file from offset:
// they go into the PDF as they are (a DCTDecode image), copied from there when the PDF is written,
// so a page costs what its JPEG costs and none waits in memory.
struct PdfPage {
  QString file;
  qint64 offset = 0;
  qint64 length = 0;
  QSize pixels;
  QSizeF page;
  QRectF image;
};

// Writes the PDF of the pages in order, with its document information, in one piece through the
// same replacement as a page; the reason on failure, empty on success. The files the pages come
// from are only read.
QString writePdf(const QString& path, const QList<PdfPage>& pages, const PdfDocumentInfo& info);

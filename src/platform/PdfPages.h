#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QTemporaryFile>

#include <vector>

// What a PDF says of itself in its document information.
struct PdfDocumentInfo {
  QString title;
  QDateTime created;
  QString producer;  // the program that wrote it, with its version
};

// The pages of a PDF being gathered, one JPEG picture each. The JPEG bytes go into the PDF as
// they are (a DCTDecode image), so a page costs what its JPEG costs. They wait in a temporary
// file, not in memory, so that a drop of hundreds of pages holds no page but the one on the
// canvas; the PDF is written in one piece at the end, through the same replacement as a page.
class PdfPages {
 public:
  // A page `page` points large showing the JPEG, pixels wide and high, over `image` (points,
  // from the page's top-left corner). The reason on failure, empty when the page was added.
  QString add(const QByteArray& jpeg, QSize pixels, QSizeF page, QRectF image);
  int count() const { return int(pages_.size()); }
  // Writes the PDF of every page added so far, with its document information; the reason on
  // failure, empty on success. The pages stay, so a failed write can be tried again elsewhere.
  QString write(const QString& path, const PdfDocumentInfo& info);

 private:
  struct Page {
    qint64 offset = 0;  // of the JPEG bytes in the store
    qint64 length = 0;
    QSize pixels;
    QSizeF page;
    QRectF image;
  };
  std::vector<Page> pages_;
  QTemporaryFile store_;
};

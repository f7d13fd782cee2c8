#pragma once

#include "engine/sinks/PageFiles.h"
#include "engine/sinks/PageSink.h"
#include "engine/sinks/PdfSpoolPage.h"

#include <QList>
#include <QString>

// The pages of a PDF being gathered, kept on disk as they come so that a run killed before its
// PDF is written loses none: a hidden folder beside the PDF named after the base name
// (".quilt.pdf-pages"), a file for each page in the order gathered ("000001.page"). Pages are
// only ever added after those there, so the pages of a run that was never taken up stay apart
// from a new run's. Just before a PDF is written of some of its pages, a note names the PDF and
// those pages; should the run stop before the pages are cleared away, the next look finds the
// PDF written after the note and takes the pages for written, never for a second PDF.
class PdfSpool {
 public:
  explicit PdfSpool(const PageNaming& naming);

  const QString& path() const { return path_; }
  bool exists() const;

  // Adds the page with its JPEG bytes after the others, on disk before this returns; the reason
  // on failure, empty on success.
  QString add(SpooledPage& page, const QByteArray& jpeg);

  // What an earlier run left here, in the order gathered.
  struct Contents {
    QList<SpooledPage> pages;          // to be written
    QString writtenAs;                 // the PDF found written of the pages below, if any
    QList<SpooledPage> writtenPages;
    QList<PassedOver> passedOver;      // files that held no page
  };
  Contents read() const;

  // Notes that a PDF of the pages is about to be written at pdf; the reason on failure.
  QString noteWriting(const QString& pdf, const QList<SpooledPage>& pages) const;
  // Removes the files of the pages, and the note. The folder goes once nothing else is in it.
  void remove(const QList<SpooledPage>& pages) const;
  void remove(const QList<PassedOver>& files) const;

 private:
  QString makeFolder() const;
  QString notePath() const;

  QString path_;
  int next_ = 0;  // the number of the next page's file; 0 until the folder is known to be there
};

#pragma once

#include "engine/sinks/PageFiles.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class PictureBox;

// A page as it is handed to a sink: the canvas, its number, what its cells show, and how it is
// to be encoded.
struct FullPage {
  const PictureBox& canvas;
  std::int16_t number = 1;
  QList<PlacedCell> cells;
  int quality = 80;  // 0..100, for the formats that have one
  int dpi = 0;       // stored in the file when above 0
  QString paper;     // the design's paper, for the formats with a page size of their own
  QString title;     // the design's title, for the formats with a document title of their own
};

// What became of a page or of the end of a run, and the files written for it.
struct SinkResult {
  SaveOutcome outcome = SaveOutcome::Written;
  QList<WrittenFile> written;
};

// What becomes of the pages an earlier run gathered and never wrote (it was killed, or the
// machine stopped): a watch started again carries on with them, its next pages after them; a
// drop writes them at once as a file of their own.
enum class LeftOver { CarryOn, WriteNow };

// A file of an earlier run's pages that held no page to take up, and why; it is removed.
struct PassedOver {
  QString path;
  QString reason;
};

// The pages of an earlier run a sink took up. A watch carrying on numbers its pages after the
// last found.
struct LeftOverPages {
  QList<std::int16_t> found;      // the numbers of every page found: any found written first, each in the order gathered
  QList<std::int16_t> carriedOn;  // those that begin this run's file (CarryOn)
  QStringList carriedOnFiles;     // the files their cells show: on a page on disk, dealt with
  // The files written of the others: now (WriteNow), or found written already by the earlier run,
  // which stopped before it could clear its pages away; the record of such a file is written again.
  SinkResult result;
  QList<PassedOver> passedOver;
};

// Where full pages go: one class per way of writing them. A run begins, hands over its pages one
// by one, and ends (the drop is over, CANCEL was pressed, the window closed, the watch stopped).
// A sink that gathers pages writes them when the run ends.
class PageSink {
 public:
  virtual ~PageSink() = default;

  // The rows of the canvas above finishedRows will not change on this page.
  virtual void rowsFinished(PictureBox& canvas, int finishedRows, int quality, int dpi) {
    (void)canvas, (void)finishedRows, (void)quality, (void)dpi;
  }
  virtual SinkResult page(const FullPage& page, PageFiles& files) = 0;
  virtual SinkResult end(PageFiles& files) {
    (void)files;
    return {};
  }
  // Before a run's first page: takes up the pages an earlier run left gathered at this naming's
  // folder and base name. A sink that writes each page at once has none.
  virtual LeftOverPages takeUpLeftOver(PageFiles& files, LeftOver mode) {
    (void)files, (void)mode;
    return {};
  }
  // Whether a page handed over is written only when the run ends: another folder chosen after a
  // failure would not help it then.
  virtual bool gathers() const { return false; }
};

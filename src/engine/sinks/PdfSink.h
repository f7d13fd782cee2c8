#pragma once

#include "engine/sinks/PageSink.h"
#include "engine/sinks/PdfSpool.h"

#include <optional>

// The pages of a run gathered into one PDF, each our own JPEG embedded unchanged, written when the
// run ends and named after its first and last page, titled as the last page's design says (by
// default the file's name), dated and signed by the program. Each page is on disk beside the PDF
// (its spool) once it is handed over, so a run killed before its end loses none: the next run
// takes them up. A write that fails keeps the pages for the next try.
class PdfSink : public PageSink {
 public:
  SinkResult page(const FullPage& page, PageFiles& files) override;
  SinkResult end(PageFiles& files) override;
  LeftOverPages takeUpLeftOver(PageFiles& files, LeftOver mode) override;
  bool gathers() const override { return true; }

 private:
  QString spool(const FullPage& page, SpooledPage& spooled, const PageFiles& files);
  SaveOutcome writeGathered(PageFiles& files, QString& path);

  // Where the pages wait: beside the PDF as the first page was named.
  std::optional<PdfSpool> spool_;
  QList<SpooledPage> pages_;
};

#pragma once

#include "engine/sinks/PageSink.h"
#include "platform/PdfPages.h"

#include <memory>

// The pages of a run gathered into one PDF, each our own JPEG embedded unchanged, written when the
// run ends and named after its first and last page, titled as the last page's design says (by
// default the file's name), dated and signed by the program. A write that fails keeps the pages
// for the next try.
class PdfSink : public PageSink {
 public:
  SinkResult page(const FullPage& page, PageFiles& files) override;
  SinkResult end(PageFiles& files) override;
  bool gathers() const override { return true; }

 private:
  std::unique_ptr<PdfPages> pdf_;
  QList<PageRecord> pages_;
  QString title_;
};

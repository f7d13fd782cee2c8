#pragma once

#include "engine/sinks/PageSink.h"

#include <memory>

// Any sink with a record of what went where beside each file it writes (the file's name with
// ".json" added): for each page of the file, its cells' source files, natural sizes, dates taken
// and the rectangles the pictures cover. A record that cannot be written fails the page, as the
// page itself failing would.
class IndexedSink : public PageSink {
 public:
  explicit IndexedSink(std::unique_ptr<PageSink> inner) : inner_(std::move(inner)) {}

  void rowsFinished(PictureBox& canvas, int finishedRows, int quality, int dpi) override {
    inner_->rowsFinished(canvas, finishedRows, quality, dpi);
  }
  SinkResult page(const FullPage& page, PageFiles& files) override { return indexed(inner_->page(page, files), files); }
  SinkResult end(PageFiles& files) override { return indexed(inner_->end(files), files); }
  LeftOverPages takeUpLeftOver(PageFiles& files, LeftOver mode) override {
    LeftOverPages found = inner_->takeUpLeftOver(files, mode);
    found.result = indexed(std::move(found.result), files);
    return found;
  }
  bool gathers() const override { return inner_->gathers(); }

 private:
  SinkResult indexed(SinkResult result, PageFiles& files);

  std::unique_ptr<PageSink> inner_;
};

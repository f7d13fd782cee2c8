#pragma once

#include "engine/sinks/PageFormat.h"
#include "engine/sinks/PageSink.h"
#include "platform/StreamedJpegPage.h"

// Each page a JPEG file of its own, encoded from the whole canvas.
class JpegSink : public PageSink {
 public:
  SinkResult page(const FullPage& page, PageFiles& files) override;
};

// Each page a JPEG file of its own, encoded band by band while its cells are placed, so a large
// canvas never needs all its rows at once. The file is the one JpegSink writes.
class StreamedJpegSink : public PageSink {
 public:
  void rowsFinished(PictureBox& canvas, int finishedRows, int quality, int dpi) override;
  SinkResult page(const FullPage& page, PageFiles& files) override;

 private:
  StreamedJpegPage streamed_;
};

// Each page a 24-bit BMP file.
class BmpSink : public PageSink {
 public:
  SinkResult page(const FullPage& page, PageFiles& files) override;
};

// Each page a file written by Qt's image writers: PNG, WebP or TIFF.
class QtFormatSink : public PageSink {
 public:
  explicit QtFormatSink(PageFormat format) : format_(format) {}
  SinkResult page(const FullPage& page, PageFiles& files) override;

 private:
  PageFormat format_;
};

// Saves a page as one file of its own named after its page number, written by `write`.
SinkResult savePageFile(const FullPage& page, PageFiles& files, PageFormat format, const PageFiles::Writer& write);

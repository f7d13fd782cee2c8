#pragma once

#include "platform/JpegRowEncoder.h"

#include <cstdint>
#include <memory>
#include <optional>

class PictureBox;

// A JPEG page encoded band by band while its cells are placed: rows no later cell can draw into
// are encoded at once and their memory given back, so a large page never needs all its rows in
// memory while the next photograph decodes. The file's bytes are the ones the whole page would
// give. One page at a time: a canvas cleared or made anew starts the next page.
class StreamedJpegPage {
 public:
  // Encodes the canvas's rows above `finishedRows` not encoded yet, at the quality and density
  // the page started with, and gives them back to the canvas.
  void encodeRows(PictureBox& canvas, int finishedRows, int quality, int dpi);
  // The file of the page on the canvas, its remaining rows encoded now; nothing when the page
  // was not encoded here (the canvas must then be saved as it stands). Asked again for the same
  // page (the first write failed), it gives the same bytes.
  std::optional<JpegBytes> finish(const PictureBox& canvas);

 private:
  bool holdsPageOf(const PictureBox& canvas) const;
  void encodeUpTo(const PictureBox& canvas, int rows);

  std::unique_ptr<JpegRowEncoder> encoder_;
  std::uint64_t drawing_ = 0;
  std::optional<JpegBytes> finished_;
};

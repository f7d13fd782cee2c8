/*
 * Binds a JpegRowEncoder to one drawing of a PictureBox, identified by its drawingNumber.
 * encodeRows streams finished rows and frees them. finish encodes the rest and keeps the bytes, so
 * asking again returns them.
 */
#include "platform/StreamedJpegPage.h"

#include "platform/PictureBox.h"

#include <algorithm>

// The page is held while encoding or once finished, but only for the same drawing number.
bool StreamedJpegPage::holdsPageOf(const PictureBox& canvas) const {
  return (encoder_ || finished_) && drawing_ == canvas.drawingNumber();
}

void StreamedJpegPage::encodeRows(PictureBox& canvas, int finishedRows, int quality, int dpi) {
  if (!holdsPageOf(canvas)) {
    finished_.reset();
    encoder_ = std::make_unique<JpegRowEncoder>(canvas.pixelSize(), quality, dpi);
    drawing_ = canvas.drawingNumber();
  }
  if (!encoder_) return;  // already finished: nothing more is drawn into this page
  const int from = encoder_->rowsEncoded();
  encodeUpTo(canvas, finishedRows);
  // Only rows encoded by this call are released, from the count before to the count after.
  canvas.releaseRows(from, encoder_->rowsEncoded());
}

void StreamedJpegPage::encodeUpTo(const PictureBox& canvas, int rows) {
  // Rows past the page's height are never asked of the canvas.
  rows = std::min(rows, encoder_->size().height());
  for (int y = encoder_->rowsEncoded(); y < rows; ++y) encoder_->encodeRow(canvas.rowForReading(y));
}

std::optional<JpegBytes> StreamedJpegPage::finish(const PictureBox& canvas) {
  if (!holdsPageOf(canvas)) return std::nullopt;
  if (!finished_) {
    encodeUpTo(canvas, encoder_->size().height());
    finished_ = encoder_->finish();
    encoder_.reset();
  }
  return finished_;
}

#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

struct JpegCompression;

// The bytes of a JPEG file, or why they could not be made.
struct JpegBytes {
  QByteArray bytes;
  QString error;  // empty when encoded: the reason otherwise
};

// Encodes one picture into JPEG bytes in memory, a band of rows at a time, so that rows already
// encoded need not stay in memory while the rest of the picture is still being drawn. The bytes
// are the same however the rows are split: baseline (4:2:0) at quality 0..100, with the JFIF
// density in dots per inch when dpi is above 0 (unset otherwise).
class JpegRowEncoder {
 public:
  JpegRowEncoder(QSize size, int quality, int dpi);
  ~JpegRowEncoder();
  JpegRowEncoder(const JpegRowEncoder&) = delete;
  JpegRowEncoder& operator=(const JpegRowEncoder&) = delete;

  QSize size() const { return size_; }
  // Rows from the top encoded so far.
  int rowsEncoded() const { return rowsEncoded_; }
  // Encodes the next row: the encoder's width of 32-bit xRGB pixels.
  void encodeRow(const uchar* pixels);
  // Ends the file once every row has been encoded; the library's reason if anything failed.
  JpegBytes finish();

 private:
  const QSize size_;
  int rowsEncoded_ = 0;
  std::unique_ptr<JpegCompression> state_;
  QString error_;
};

// The whole of image (any format) encoded at once.
JpegBytes encodeJpegBytes(const QImage& image, int quality, int dpi = 0);

#include "support/GifFiles.h"

// Qt writes no GIF. A 16 × 16 picture of four colours behind a comment block, its pixels coded
// as LZW codes of 3 bits: each pixel's own code, the table cleared after every two so that the
// codes never grow wider.
QByteArray smallGif() {
  QByteArray bytes("GIF89a\x10\x00\x10\x00\x81\x00\x00", 13);
  bytes += QByteArray("\xFF\x00\x00\x00\xFF\x00\x00\x00\xFF\xFF\xFF\xFF", 12);
  bytes += QByteArray("\x21\xFE\x05hello\x00", 9);
  bytes += QByteArray("\x2C\x00\x00\x00\x00\x10\x00\x10\x00\x00\x02", 11);
  constexpr int kClear = 4, kEnd = 5;
  QByteArray coded;
  quint32 bits = 0;
  int bitCount = 0;
  const auto put = [&](int code) {
    bits |= quint32(code) << bitCount;
    for (bitCount += 3; bitCount >= 8; bitCount -= 8, bits >>= 8) coded += char(bits & 0xFF);
  };
  for (int pixel = 0; pixel < 256; ++pixel) {
    if (pixel % 2 == 0) put(kClear);
    put((pixel / 16 + pixel) % 4);
  }
  put(kEnd);
  if (bitCount > 0) coded += char(bits & 0xFF);
  for (qsizetype at = 0; at < coded.size(); at += 100) {
    const QByteArray block = coded.mid(at, 100);
    bytes += char(block.size()) + block;
  }
  return bytes + QByteArray("\x00\x3B", 2);
}

#pragma once

#include <QtGlobal>

#include <cstdint>

// Reading the numbers of a TIFF structure (an EXIF block) in its byte order, bounds checked by
// the caller with has().
class TiffBytes {
 public:
  TiffBytes(const char* data, qsizetype size, bool bigEndian) : data_(data), size_(size), bigEndian_(bigEndian) {}
  bool has(qint64 at, qint64 bytes) const { return at >= 0 && bytes >= 0 && at + bytes <= size_; }
  std::uint16_t u16(qint64 at) const {
    const auto a = std::uint8_t(data_[at]), b = std::uint8_t(data_[at + 1]);
    return bigEndian_ ? std::uint16_t(a << 8 | b) : std::uint16_t(b << 8 | a);
  }
  std::uint32_t u32(qint64 at) const {
    return bigEndian_ ? std::uint32_t(u16(at)) << 16 | u16(at + 2) : std::uint32_t(u16(at + 2)) << 16 | u16(at);
  }

 private:
  const char* data_;
  qsizetype size_;
  bool bigEndian_;
};

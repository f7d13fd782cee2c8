#include "platform/NativePath.h"

namespace native_path {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // a byte b >= 0x80 that is not UTF-8 becomes U+DC00 + b

// The length of the valid UTF-8 sequence starting at bytes[at], or 0 when it is not one.
qsizetype validSequenceLength(const QByteArray& bytes, qsizetype at) {
  const auto lead = static_cast<unsigned char>(bytes[at]);
  qsizetype length = 0;
  char32_t lowest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2, lowest = 0x80;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3, lowest = 0x800;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4, lowest = 0x10000;
  else return 0;
  if (at + length > bytes.size()) return 0;
  char32_t code = lead & (0x3F >> (length - 1));
  for (qsizetype i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates (which would collide with the escapes) and values past Unicode.
  if (code < lowest || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return 0;
  return length;
}

}  // namespace

QString decode(const QByteArray& bytes) {
  QString path;
  path.reserve(bytes.size());
  qsizetype at = 0;
  while (at < bytes.size()) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte < 0x80) {
      path += QChar(byte);
      ++at;
    } else if (const qsizetype length = validSequenceLength(bytes, at)) {
      path += QString::fromUtf8(bytes.constData() + at, length);
      at += length;
    } else {
      path += QChar(char16_t(kEscapeBase + byte));
      ++at;
    }
  }
  return path;
}

QByteArray encode(const QString& path) {
  QByteArray bytes;
  bytes.reserve(path.size());
  qsizetype from = 0;  // the start of the run of text not yet encoded
  const auto flush = [&](qsizetype to) { bytes += path.mid(from, to - from).toUtf8(); };
  for (qsizetype i = 0; i < path.size(); ++i) {
    const char16_t unit = path[i].unicode();
    const bool escape = unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF &&
                        !(i > 0 && path[i - 1].isHighSurrogate());
    if (!escape) continue;
    flush(i);
    bytes += char(unit - kEscapeBase);
    from = i + 1;
  }
  flush(path.size());
  return bytes;
}

QString localFilePath(const QUrl& url) {
  return decode(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
}

}  // namespace native_path

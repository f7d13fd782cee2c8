#include "platform/WholeFile.h"

#include "platform/ImageLoader.h"
#include "platform/InputFile.h"

#include <QByteArrayView>
#include <QFile>
#include <QtEndian>

#include <bit>
#include <cstring>

namespace {

// Small enough for every decoder that can reduce to do so, so a probe costs little.
constexpr int kProbeSide = 16;

const uchar* bytesOf(QByteArrayView bytes) { return reinterpret_cast<const uchar*>(bytes.data()); }

// Inside the coded data a byte FF is followed by 00 or a restart marker, so the first FF followed
// by anything else ends the scan: that one search walks both the segments and the scans.
bool jpegWhole(QByteArrayView bytes) {
  const uchar* data = bytesOf(bytes);
  const qsizetype size = bytes.size();
  for (qsizetype at = 2; at < size;) {
    const auto* found = static_cast<const uchar*>(std::memchr(data + at, 0xFF, size_t(size - at)));
    if (!found) return false;
    at = found - data;
    while (at < size && data[at] == 0xFF) ++at;  // fill bytes before a marker
    if (at == size) return false;
    const uchar marker = data[at++];
    if (marker == 0xD9) return true;
    const bool standsAlone = marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
    if (standsAlone) continue;
    if (size - at < 2) return false;
    const qsizetype length = qFromBigEndian<quint16>(data + at);
    if (length < 2 || size - at < length) return false;
    at += length;
  }
  return false;
}

bool pngWhole(QByteArrayView bytes) {
  const qint64 size = bytes.size();
  for (qint64 at = 8; size - at >= 8;) {
    const qint64 end = at + 12 + qFromBigEndian<quint32>(bytesOf(bytes) + at);
    if (bytes.sliced(at + 4, 4) == QByteArrayView("IEND")) return end <= size;
    at = end;
  }
  return false;
}

qint64 gifColourTable(uchar flags) { return (flags & 0x80) ? qint64(3) << ((flags & 7) + 1) : 0; }

// Each block runs on in sub-blocks led by their lengths, up to an empty one.
bool gifWhole(QByteArrayView bytes) {
  const uchar* data = bytesOf(bytes);
  const qint64 size = bytes.size();
  if (size < 13) return false;
  for (qint64 at = 13 + gifColourTable(data[10]); at < size;) {
    if (data[at] == 0x3B) return true;
    if (data[at] == 0x21) {
      at += 2;  // introducer and label
    } else if (data[at] == 0x2C) {
      if (size - at < 10) return false;
      at += 10 + gifColourTable(data[at + 9]) + 1;  // descriptor, colour table, code size
    } else {
      return false;
    }
    while (at < size && data[at] != 0) at += 1 + data[at];
    ++at;
  }
  return false;
}

// WebP and AVI; an AVI past 1 GB (OpenDML) follows its first RIFF list with more. A muxer writes
// a list's size once the list is done, so one still being written claims 4 GB.
bool riffWhole(QByteArrayView bytes) {
  const qint64 size = bytes.size();
  qint64 at = 0;
  while (size - at >= 8 && bytes.sliced(at, 4) == QByteArrayView("RIFF")) {
    const qint64 length = qFromLittleEndian<quint32>(bytesOf(bytes) + at + 4);
    at += 8 + length + (length & 1);
  }
  return at > 0 && at <= size;
}

// The length of the EBML number at at, told by its first byte's leading zeros; 0 when none.
int ebmlLength(QByteArrayView bytes, qint64 at) {
  if (at >= bytes.size() || bytes[at] == 0) return 0;
  return std::countl_zero(quint8(bytes[at])) + 1;
}

// Matroska and WebM: the header and the segments, each of the size it gives, fill the file. A
// muxer writes a segment's size once it is done, until then "unknown" (every bit set, so more
// than any file holds), as a live recording leaves it for good: such a file waits to settle.
bool ebmlWhole(QByteArrayView bytes) {
  const qint64 size = bytes.size();
  qint64 at = 0;
  bool segment = false;
  while (at < size) {
    segment = segment || bytes.sliced(at).startsWith("\x18\x53\x80\x67");
    const int idLength = ebmlLength(bytes, at);
    const int sizeLength = ebmlLength(bytes, at + idLength);
    if (idLength == 0 || idLength > 4 || sizeLength == 0 || size - at < idLength + sizeLength) return false;
    quint64 length = quint8(bytes[at + idLength]) & (0xFFu >> sizeLength);
    for (int i = 1; i < sizeLength; ++i) length = length << 8 | quint8(bytes[at + idLength + i]);
    at += idLength + sizeLength;
    if (length > quint64(size - at)) return false;
    at += qint64(length);
  }
  return at == size && segment;
}

// Qt's reader takes a bitmap cut short without a word; its header gives the size of the file.
bool bmpWhole(QByteArrayView bytes) {
  return bytes.size() >= 14 && bytes.size() >= qint64(qFromLittleEndian<quint32>(bytesOf(bytes) + 2));
}

bool isoBoxesWhole(QByteArrayView bytes) {
  const qint64 size = bytes.size();
  bool media = false;
  for (qint64 at = 0; at < size;) {
    if (size - at < 8) return false;
    qint64 length = qFromBigEndian<quint32>(bytesOf(bytes) + at);
    if (length == 1) {
      if (size - at < 16) return false;
      length = qint64(qMin(qFromBigEndian<quint64>(bytesOf(bytes) + at + 8), quint64(size)));
    } else if (length == 0) {
      length = size - at;  // the last box, to the end of the file
    }
    if (length < 8 || size - at < length) return false;
    media = media || bytes.sliced(at + 4, 4) == QByteArrayView("mdat");
    at += length;
  }
  return media;
}

// The walk for a format whose end can be found cheaply, known by the file's first bytes; none
// for any other.
using Walk = bool (*)(QByteArrayView);
Walk walkFor(QByteArrayView head) {
  if (head.startsWith("\xFF\xD8")) return jpegWhole;
  if (head.startsWith("\x89PNG\r\n\x1A\n")) return pngWhole;
  if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) return gifWhole;
  if (head.startsWith("RIFF")) return riffWhole;
  if (head.startsWith("\x1A\x45\xDF\xA3")) return ebmlWhole;
  if (head.size() >= 8 && head.sliced(4, 4) == QByteArrayView("ftyp")) return isoBoxesWhole;
  if (head.startsWith("BM")) return bmpWhole;
  return nullptr;
}

}  // namespace

namespace whole_file {

bool isWhole(const QString& path) {
  // Read through reads, never a mapping: the file may be cut short while it is read.
  const InputFile input(path);
  QFile file;
  if (!input.error().isEmpty() || input.size() == 0 ||
      !file.open(input.descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
    return false;
  if (walkFor(file.read(16))) return file.seek(0) && reachesItsEnd(file.readAll()).value_or(false);
  const LoadResult probe = loadPicture(path, DrawArea(kProbeSide, kProbeSide));
  return probe.ok() && probe.note.isEmpty();
}

std::optional<bool> reachesItsEnd(QByteArrayView bytes) {
  if (const Walk walk = walkFor(bytes.first(std::min<qsizetype>(bytes.size(), 16)))) return walk(bytes);
  return std::nullopt;
}

}  // namespace whole_file

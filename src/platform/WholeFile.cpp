#include "platform/WholeFile.h"

#include "platform/ImageLoader.h"
#include "platform/InputFile.h"

#include <QByteArrayView>
#include <QFile>
#include <QtEndian>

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

bool webpWhole(QByteArrayView bytes) {
  return bytes.size() >= 12 && bytes.size() - 8 >= qint64(qFromLittleEndian<quint32>(bytesOf(bytes) + 4));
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
  if (head.startsWith("RIFF") && head.size() >= 12 && head.sliced(8, 4) == QByteArrayView("WEBP")) return webpWhole;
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

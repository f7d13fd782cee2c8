#include "platform/WholeFile.h"

#include "platform/ImageLoader.h"
#include "platform/InputFile.h"

#include <QByteArrayView>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// Small enough for every decoder that can reduce to do so, so a probe costs little.
constexpr int kProbeSide = 16;

const uchar* bytesOf(QByteArrayView bytes) { return reinterpret_cast<const uchar*>(bytes.data()); }

// Bytes in memory, read in place.
class MemoryBytes {
 public:
  explicit MemoryBytes(QByteArrayView bytes) : bytes_(bytes) {}
  qint64 size() const { return bytes_.size(); }
  // n bytes from at, fewer at the end: a copy of a few header bytes.
  QByteArray read(qint64 at, qint64 n) const {
    return at < size() ? bytes_.sliced(at, std::min(n, size() - at)).toByteArray() : QByteArray();
  }
  // All of them, not copied.
  QByteArray all() const { return QByteArray::fromRawData(bytes_.data(), bytes_.size()); }

 private:
  QByteArrayView bytes_;
};

// A file's bytes, read where a walk looks: a walk over a container's headers never reads the
// gigabytes of a video between them.
class FileBytes {
 public:
  explicit FileBytes(QFile& file) : file_(file), size_(file.size()) {}
  qint64 size() const { return size_; }
  QByteArray read(qint64 at, qint64 n) const { return file_.seek(at) ? file_.read(n) : QByteArray(); }
  QByteArray all() const { return read(0, size_); }

 private:
  QFile& file_;
  qint64 size_;
};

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

template <typename Source>
bool pngWhole(const Source& bytes) {
  const qint64 size = bytes.size();
  for (qint64 at = 8; size - at >= 8;) {
    const QByteArray chunk = bytes.read(at, 8);
    if (chunk.size() < 8) return false;
    const qint64 end = at + 12 + qFromBigEndian<quint32>(chunk.constData());
    if (chunk.sliced(4) == "IEND") return end <= size;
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
template <typename Source>
bool riffWhole(const Source& bytes) {
  const qint64 size = bytes.size();
  qint64 at = 0;
  while (size - at >= 8) {
    const QByteArray header = bytes.read(at, 8);
    if (header.size() < 8 || !header.startsWith("RIFF")) break;
    const qint64 length = qFromLittleEndian<quint32>(header.constData() + 4);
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
template <typename Source>
bool ebmlWhole(const Source& bytes) {
  const qint64 size = bytes.size();
  qint64 at = 0;
  bool segment = false;
  while (at < size) {
    // An element's ID takes at most 4 bytes, its size at most 8.
    const QByteArray head = bytes.read(at, 12);
    segment = segment || head.startsWith("\x18\x53\x80\x67");
    const int idLength = ebmlLength(head, 0);
    const int sizeLength = ebmlLength(head, idLength);
    if (idLength == 0 || idLength > 4 || sizeLength == 0 || head.size() < idLength + sizeLength) return false;
    quint64 length = quint8(head[idLength]) & (0xFFu >> sizeLength);
    for (int i = 1; i < sizeLength; ++i) length = length << 8 | quint8(head[idLength + i]);
    at += idLength + sizeLength;
    if (length > quint64(size - at)) return false;
    at += qint64(length);
  }
  return at == size && segment;
}

// Qt's reader takes a bitmap cut short without a word; its header gives the size of the file.
template <typename Source>
bool bmpWhole(const Source& bytes) {
  const QByteArray header = bytes.read(0, 14);
  return header.size() >= 14 && bytes.size() >= qint64(qFromLittleEndian<quint32>(header.constData() + 2));
}

template <typename Source>
bool isoBoxesWhole(const Source& bytes) {
  const qint64 size = bytes.size();
  bool media = false;
  for (qint64 at = 0; at < size;) {
    const QByteArray box = bytes.read(at, 16);
    if (box.size() < 8) return false;
    qint64 length = qFromBigEndian<quint32>(box.constData());
    if (length == 1) {
      if (box.size() < 16) return false;
      length = qint64(qMin(qFromBigEndian<quint64>(box.constData() + 8), quint64(size)));
    } else if (length == 0) {
      length = size - at;  // the last box, to the end of the file
    }
    if (length < 8 || size - at < length) return false;
    media = media || box.sliced(4, 4) == "mdat";
    at += length;
  }
  return media;
}

// The formats whose end can be found cheaply, known by the file's first bytes.
enum class Format { None, Jpeg, Png, Gif, Riff, Ebml, IsoBoxes, Bmp };

Format formatOf(QByteArrayView head) {
  if (head.startsWith("\xFF\xD8")) return Format::Jpeg;
  if (head.startsWith("\x89PNG\r\n\x1A\n")) return Format::Png;
  if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) return Format::Gif;
  if (head.startsWith("RIFF")) return Format::Riff;
  if (head.startsWith("\x1A\x45\xDF\xA3")) return Format::Ebml;
  if (head.size() >= 8 && head.sliced(4, 4) == QByteArrayView("ftyp")) return Format::IsoBoxes;
  if (head.startsWith("BM")) return Format::Bmp;
  return Format::None;
}

// A JPEG's and a GIF's ends are found in all their bytes; the other formats' from their headers.
template <typename Source>
bool walkToTheEnd(Format format, const Source& bytes) {
  switch (format) {
    case Format::Jpeg: return jpegWhole(bytes.all());
    case Format::Gif: return gifWhole(bytes.all());
    case Format::Png: return pngWhole(bytes);
    case Format::Riff: return riffWhole(bytes);
    case Format::Ebml: return ebmlWhole(bytes);
    case Format::IsoBoxes: return isoBoxesWhole(bytes);
    case Format::Bmp: return bmpWhole(bytes);
    case Format::None: break;
  }
  return false;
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
  if (const Format format = formatOf(file.read(16)); format != Format::None) return walkToTheEnd(format, FileBytes(file));
  const LoadResult probe = loadPicture(path, DrawArea(kProbeSide, kProbeSide));
  return probe.ok() && probe.note.isEmpty();
}

std::optional<bool> reachesItsEnd(QByteArrayView bytes) {
  const Format format = formatOf(bytes.first(std::min<qsizetype>(bytes.size(), 16)));
  if (format == Format::None) return std::nullopt;
  return walkToTheEnd(format, MemoryBytes(bytes));
}

}  // namespace whole_file

/*
 * Builds a small little-endian TIFF-structured DNG in memory, with two image directories. The
 * first describes the camera's JPEG preview (or only the identity tags when there is none), and
 * the second describes a flat 32 × 32 sensor image. Both directories are described as tag maps,
 * and their sizes are measured before anything is written. That measuring lets every offset (the
 * sub-directory pointer and both strip offsets) be patched in first, so appendDirectory can then
 * write header, directories, sensor bytes and preview in one pass.
 */
#include "support/DngFiles.h"

#include <QtEndian>

#include <map>
#include <vector>

namespace {

enum Type : quint16 { Byte = 1, Ascii = 2, Short = 3, Long = 4 };

// One directory entry: the type picks how each of values is written, while Ascii entries use text
// alone and ignore values.
struct Entry {
  Type type;
  std::vector<quint32> values;  // each of the type's size
  QByteArray text;              // for Ascii
};

using Directory = std::map<quint16, Entry>;  // TIFF wants its tags in ascending order

// Least significant byte first, matching the "II" byte order the file header declares.
void put16(QByteArray& out, quint16 value) { out.append(char(value & 0xff)).append(char(value >> 8)); }
void put32(QByteArray& out, quint32 value) {
  put16(out, quint16(value & 0xffff));
  put16(out, quint16(value >> 16));
}

// The value field's bytes: Ascii text gains its terminating NUL, and other types write every value
// at the type's width, so three Shorts give 6 bytes.
QByteArray valueBytes(const Entry& entry) {
  if (entry.type == Ascii) return entry.text + '\0';
  QByteArray bytes;
  for (quint32 value : entry.values) {
    if (entry.type == Byte) bytes.append(char(value));
    else if (entry.type == Short) put16(bytes, quint16(value));
    else put32(bytes, value);
  }
  return bytes;
}

// Writes the directory at the end of out (values longer than four bytes right after it), with
// no next directory.
void appendDirectory(QByteArray& out, const Directory& directory) {
  const quint32 start = quint32(out.size());
  // TIFF offsets count from the file's start, so extra is the absolute position just past this
  // directory's entry table and its next-directory link, where out-of-line values begin.
  quint32 extra = start + 2 + 12 * quint32(directory.size()) + 4;
  QByteArray table, overflow;
  put16(table, quint16(directory.size()));
  for (const auto& [tag, entry] : directory) {
    const QByteArray bytes = valueBytes(entry);
    put16(table, tag);
    put16(table, entry.type);
    // The count is in values, not bytes; for Ascii it is the byte count including the NUL, which
    // is the same thing for one-byte characters.
    put32(table, quint32(entry.type == Ascii ? bytes.size() : qsizetype(entry.values.size())));
    // Values of up to four bytes sit in the entry itself, left-justified and zero-padded; longer
    // ones get an offset into the overflow area.
    if (bytes.size() <= 4) {
      table.append(bytes.leftJustified(4, '\0'));
    } else {
      put32(table, extra + quint32(overflow.size()));
      overflow.append(bytes);
      // Each out-of-line value starts on an even offset, as TIFF asks for word alignment.
      if (overflow.size() % 2) overflow.append('\0');
    }
  }
  put32(table, 0);
  out.append(table).append(overflow);
}

// Must count exactly what appendDirectory writes, including the even-padding of each long value;
// otherwise the patched offsets would point at the wrong bytes.
quint32 directorySize(const Directory& directory) {
  quint32 size = 2 + 12 * quint32(directory.size()) + 4;
  for (const auto& [tag, entry] : directory) {
    const qsizetype bytes = valueBytes(entry).size();
    if (bytes > 4) size += quint32(bytes + bytes % 2);
  }
  return size;
}

}  // namespace

QByteArray minimalDng(const QByteArray& previewJpeg, QSize previewSize, int orientation) {
  constexpr quint32 kSensorSide = 32;
  const QByteArray sensor(kSensorSide * kSensorSide * 2, char(0x40));

  Directory preview = {
      {254, {Long, {1}, {}}},  // a reduced-resolution copy
      {256, {Long, {quint32(previewSize.width())}, {}}},
      {257, {Long, {quint32(previewSize.height())}, {}}},
      {258, {Short, {8, 8, 8}, {}}},
      {259, {Short, {7}, {}}},  // JPEG
      {262, {Short, {6}, {}}},  // YCbCr
      {271, {Ascii, {}, "Pixquilt"}},
      {272, {Ascii, {}, "Test Camera"}},
      {273, {Long, {0}, {}}},  // the preview's offset, filled in below
      {274, {Short, {quint32(orientation)}, {}}},
      {277, {Short, {3}, {}}},
      {278, {Long, {quint32(previewSize.height())}, {}}},
      {279, {Long, {quint32(previewJpeg.size())}, {}}},
      {330, {Long, {0}, {}}},  // the sensor image's directory, filled in below
      {50706, {Byte, {1, 4, 0, 0}, {}}},
      {50708, {Ascii, {}, "Pixquilt Test Camera"}},
  };
  // Without a preview, the first directory keeps only tags that need no image data; tag 273 is
  // among those erased, which is why its offset is filled only when a preview exists.
  if (previewJpeg.isEmpty()) {
    for (quint16 tag : {256, 257, 258, 259, 262, 273, 277, 278, 279}) preview.erase(tag);
    preview[254] = {Long, {1}, {}};
  }
  Directory raw = {
      {254, {Long, {0}, {}}},
      {256, {Long, {kSensorSide}, {}}},
      {257, {Long, {kSensorSide}, {}}},
      {258, {Short, {16}, {}}},
      {259, {Short, {1}, {}}},
      {262, {Short, {32803}, {}}},  // colour filter array
      {273, {Long, {0}, {}}},
      {274, {Short, {quint32(orientation)}, {}}},
      {277, {Short, {1}, {}}},
      {278, {Long, {kSensorSide}, {}}},
      {279, {Long, {quint32(sensor.size())}, {}}},
      {33421, {Short, {2, 2}, {}}},
      {33422, {Byte, {0, 1, 1, 2}, {}}},  // RGGB
  };

  // Layout: 8-byte header, then the first directory, then the raw directory, then the sensor
  // bytes, then the JPEG. With a preview this gives 8 + 248 = 256 for the raw directory, 256 + 162
  // = 418 for the sensor and 418 + 2048 = 2466 for the JPEG.
  const quint32 rawDirectoryAt = 8 + directorySize(preview);
  const quint32 sensorAt = rawDirectoryAt + directorySize(raw);
  const quint32 previewAt = sensorAt + quint32(sensor.size());
  preview[330].values = {rawDirectoryAt};
  if (!previewJpeg.isEmpty()) preview[273].values = {previewAt};
  raw[273].values = {sensorAt};

  // "II", the magic 42 as a little-endian short, then the offset 8 of the first directory, which
  // follows straight after.
  QByteArray file("II*\0", 4);
  put32(file, 8);
  appendDirectory(file, preview);
  appendDirectory(file, raw);
  return file + sensor + previewJpeg;
}

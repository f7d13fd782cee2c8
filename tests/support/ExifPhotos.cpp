/*
 * Makes JPEG bytes carrying a hand-built EXIF APP1 segment with only a DateTimeOriginal, in either
 * byte order, and provides two small file helpers. TiffWriter collects the TIFF block's bytes;
 * jpegTakenAt has Qt encode the image, then splices the segment in right after the JPEG's start
 * marker.
 */
#include "support/ExifPhotos.h"

#include <QBuffer>
#include <QFile>

#include <sys/stat.h>
#include <utime.h>

namespace {

class TiffWriter {
 public:
  explicit TiffWriter(bool bigEndian) : bigEndian_(bigEndian) {}
  // Writes the low 16 bits of value; the byte order of the pair follows bigEndian_, so the same
  // calls serve both "MM" and "II" blocks.
  void u16(int value) {
    const char a = char(value >> 8 & 0xFF), b = char(value & 0xFF);
    bytes_ += bigEndian_ ? QByteArray{&a, 1} + QByteArray{&b, 1} : QByteArray{&b, 1} + QByteArray{&a, 1};
  }
  void u32(quint32 value) {
    if (bigEndian_) { u16(int(value >> 16)); u16(int(value & 0xFFFF)); }
    else { u16(int(value & 0xFFFF)); u16(int(value >> 16)); }
  }
  void entry(int tag, int type, quint32 count, quint32 value) {
    u16(tag);
    u16(type);
    u32(count);
    u32(value);
  }
  QByteArray bytes_;

 private:
  bool bigEndian_;
};

}  // namespace

QByteArray jpegTakenAt(const QImage& image, const QString& dateTimeOriginal, bool bigEndian) {
  // TIFF header, IFD0 with the EXIF pointer only, the EXIF directory with DateTimeOriginal, the text.
  TiffWriter tiff(bigEndian);
  tiff.bytes_ += bigEndian ? QByteArray("MM") : QByteArray("II");
  tiff.u16(42);
  tiff.u32(8);
  tiff.u16(1);                        // IFD0 at 8: one entry
  // Type 4 is LONG; its value is the EXIF directory's offset, 8 + 18 = 26.
  tiff.entry(0x8769, 4, 1, 8 + 18);   // the EXIF directory follows IFD0 (2 + 12 + 4 bytes)
  tiff.u32(0);
  tiff.u16(1);                        // EXIF directory at 26: one entry
  // Type 2 is ASCII with 20 bytes: 19 characters plus NUL, too long to sit inline, so the value is
  // their offset 26 + 18 = 44, just past this directory.
  tiff.entry(0x9003, 2, 20, 26 + 18);
  tiff.u32(0);
  // leftJustified with truncation forces exactly 19 characters, padding short text with spaces and
  // cutting longer text, so the count of 20 written above always holds.
  tiff.bytes_ += dateTimeOriginal.toLatin1().leftJustified(19, ' ', true) + QByteArray(1, '\0');
  const QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff.bytes_;

  QByteArray jpeg;
  QBuffer buffer(&jpeg);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 90);
  // A JPEG segment's length counts its own two length bytes but not the FF E1 marker.
  const int length = int(app1.size()) + 2;
  const QByteArray segment = QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF) + app1;
  // The first two bytes are the SOI marker; the APP1 segment has to come right after it.
  return jpeg.left(2) + segment + jpeg.mid(2);
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool setModified(const QString& path, qint64 secondsSinceEpoch) {
  // utime sets the access time as well; both get the same value.
  const utimbuf times{secondsSinceEpoch, secondsSinceEpoch};
  return ::utime(QFile::encodeName(path).constData(), &times) == 0;
}

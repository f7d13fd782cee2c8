/*
 * Walks the chunk headers from just after the signature, jumping each time by the declared length,
 * until IEND, the file's end or a failed read.
 */
#include "platform/PngChunkCheck.h"

#include "platform/ReasonTexts.h"

#include <QtEndian>

QString pngChunkProblem(QIODevice& file) {
  const qint64 fileSize = file.size();
  qint64 at = 8;  // after the signature
  while (file.seek(at)) {
    char header[8];
    if (file.read(header, 8) != 8) break;
    const qint64 length = qFromBigEndian<quint32>(header);
    const QByteArray type(header + 4, 4);
    // Worked example: in a 100-byte file, a chunk starting at 33 leaves 100 − 33 − 12 = 55 bytes
    // for its data.
    const qint64 available = fileSize - at - 12;  // bytes left for the data after header and CRC
    if (length > available) {
      if (type == "IDAT") break;
      return reason_texts::damagedPngChunk(QString::fromLatin1(type), length);
    }
    if (type == "IEND") break;
    at += 12 + length;
  }
  return {};
}

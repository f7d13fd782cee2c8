/*
 * Writes each gathered page to a file of its own and reads it back. The file holds a marker, the
 * description's length, a description serialized with QDataStream, then the JPEG bytes.
 * description and described must keep the same field order, as must putCell and takeCell.
 * readSpooledPage undoes writeSpooledPage and sorts each failure into one of four reasons:
 * unreadable, not one of ours, cut short, or damaged. It leaves the JPEG in the file and reports
 * only its offset and length.
 */
#include "engine/sinks/PdfSpoolPage.h"

#include "engine/sinks/SinkTexts.h"
#include "platform/FileReplacement.h"
#include "platform/ReasonTexts.h"

#include <QDataStream>
#include <QFile>
#include <QtEndian>

#include <cerrno>

namespace {

// The file begins with these bytes, then the length of the description (32 bits, big-endian),
// the description, and the JPEG bytes. Another layout would come with another name.
constexpr QByteArrayView kMagic = "PixquiltPdfPage1\n";
// The lead is the marker followed by a 4-byte length, so the JPEG starts at kLeadSize plus the
// description's size.
constexpr qsizetype kLeadSize = kMagic.size() + 4;
// The version is pinned so that sizes, rects and strings keep one encoding, whatever the stream's
// default is in the Qt in use.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;

void putCell(QDataStream& out, const PlacedCell& cell) {
  // The optional seconds are written as a flag and then a value, with 0.0 when absent, so every
  // cell has the same fields for takeCell to read back.
  out << qint32(cell.index) << cell.path << cell.natural << cell.drawn << qint32(cell.frame.index)
      << qint32(cell.frame.count) << cell.videoSeconds.has_value() << cell.videoSeconds.value_or(0.0);
}

PlacedCell takeCell(QDataStream& in) {
  PlacedCell cell;
  // Each field is read into a temporary of the exact width written; after a stream error the
  // fields stay zero and the caller's status check rejects the page.
  qint32 index = 0, frameIndex = 0, frameCount = 0;
  bool timed = false;
  double seconds = 0;
  in >> index >> cell.path >> cell.natural >> cell.drawn >> frameIndex >> frameCount >> timed >> seconds;
  cell.index = index;
  cell.frame = {frameIndex, frameCount};
  if (timed) cell.videoSeconds = seconds;
  return cell;
}

// The picture's length goes last, after the cells; described reads the fields in this same order.
QByteArray description(const SpooledPage& page) {
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setVersion(kStreamVersion);
  out << qint16(page.number) << page.title << page.picture.pixels << page.picture.page << page.picture.image
      << quint32(page.cells.size());
  for (const PlacedCell& cell : page.cells) putCell(out, cell);
  out << qint64(page.picture.length);
  return bytes;
}

// The page the description tells, its picture's length included; nullopt when it tells none.
std::optional<SpooledPage> described(const QByteArray& bytes) {
  QDataStream in(bytes);
  in.setVersion(kStreamVersion);
  SpooledPage page;
  qint16 number = 0;
  quint32 cells = 0;
  in >> number >> page.title >> page.picture.pixels >> page.picture.page >> page.picture.image >> cells;
  // The loop also stops on a stream error, so a damaged count cannot keep it reading past the end.
  for (quint32 i = 0; i < cells && in.status() == QDataStream::Ok; ++i) page.cells << takeCell(in);
  qint64 length = 0;
  in >> length;
  // A length under 4 could not hold the 2-byte start marker and the 2-byte end marker checked in
  // readSpooledPage; leftover bytes also mean damage.
  if (in.status() != QDataStream::Ok || !in.atEnd() || number < 1 || page.picture.pixels.isEmpty() || length < 4)
    return std::nullopt;
  page.number = number;
  page.picture.length = length;
  return page;
}

SpooledPageRead failed(const QString& reason) { return {std::nullopt, reason}; }

}  // namespace

QString writeSpooledPage(const QString& path, SpooledPage& page, const QByteArray& jpeg) {
  // The length is set before the description is built, because the description records it.
  page.picture.file = path;
  page.picture.length = jpeg.size();
  const QByteArray about = description(page);
  QByteArray lead(kMagic.data(), kMagic.size());
  lead.resize(kLeadSize);
  qToBigEndian(quint32(about.size()), lead.data() + kMagic.size());
  page.picture.offset = lead.size() + about.size();
  // Both writes run inside one replacement, so nothing appears at path unless all the bytes were
  // written.
  return replaceFile(path, [&](FileSink& sink) { return sink.write(lead + about) && sink.write(jpeg); });
}

SpooledPageRead readSpooledPage(const QString& path) {
  QFile file(path);
  const auto unreadable = [&] { return failed(errno != 0 ? reason_texts::system(errno) : file.errorString()); };
  // errno is cleared first so that a value left from earlier is not reported; when it stays 0,
  // Qt's error text is used instead.
  errno = 0;
  if (!file.open(QIODevice::ReadOnly)) return unreadable();
  const qint64 size = file.size();
  const QByteArray lead = file.read(kLeadSize);
  if (file.error() != QFileDevice::NoError) return unreadable();
  // The first bytes of ours and no more are a file cut short; any others are no page of ours.
  if (!lead.startsWith(kMagic) && !kMagic.startsWith(lead)) return failed(sink_texts::notASpooledPage());
  if (lead.size() < kLeadSize) return failed(sink_texts::spooledPageCutShort());
  const qint64 aboutSize = qFromBigEndian<quint32>(lead.constData() + kMagic.size());
  // The length read from the file is checked against the file's real size before that many bytes
  // are read.
  if (aboutSize > size - kLeadSize) return failed(sink_texts::spooledPageCutShort());
  const QByteArray about = file.read(aboutSize);
  // A short read without a device error means the file ends early.
  if (about.size() != aboutSize) return file.error() != QFileDevice::NoError ? unreadable() : failed(sink_texts::spooledPageCutShort());
  std::optional<SpooledPage> page = described(about);
  if (!page) return failed(sink_texts::spooledPageDamaged());
  page->picture.file = path;
  page->picture.offset = kLeadSize + aboutSize;
  const qint64 end = page->picture.offset + page->picture.length;
  // With offset 300 and length 5000, end is 5300: a 5200-byte file is cut short, and a 5400-byte
  // file counts as damaged.
  if (size < end) return failed(sink_texts::spooledPageCutShort());
  // A JPEG begins with its start marker and ends with its end marker.
  const auto bytesAt = [&](qint64 at) { return file.seek(at) ? file.read(2) : QByteArray(); };
  if (size > end || bytesAt(page->picture.offset) != "\xFF\xD8" || bytesAt(end - 2) != "\xFF\xD9")
    return failed(sink_texts::spooledPageDamaged());
  return {std::move(page), {}};
}

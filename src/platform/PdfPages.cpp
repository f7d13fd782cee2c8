#include "platform/PdfPages.h"

#include "platform/FileReplacement.h"
#include "platform/ReasonTexts.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace {

QByteArray number(double value) {
  QByteArray text = QByteArray::number(value, 'f', 3);
  while (text.endsWith('0')) text.chop(1);
  if (text.endsWith('.')) text.chop(1);
  return text == "-0" ? QByteArray("0") : text;
}

// The operators that draw the page's picture: PDF places an image in its unit square, from the
// bottom-left corner, so the rectangle is measured from the page's bottom edge.
QByteArray drawing(QSizeF page, QRectF image) {
  return "q " + number(image.width()) + " 0 0 " + number(image.height()) + ' ' + number(image.left()) + ' ' +
         number(page.height() - image.bottom()) + " cm /Im0 Do Q\n";
}

// A text string: printable ASCII as it is, between parentheses, with the three characters that
// would end or escape it escaped; anything else as UTF-16 with its byte order mark, in hex, which
// every reader takes and no character can break out of.
QByteArray textString(const QString& text) {
  const bool plain = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
  if (plain) {
    QByteArray literal = "(";
    for (const QChar c : text) {
      if (c == u'(' || c == u')' || c == u'\\') literal += '\\';
      literal += char(c.unicode());
    }
    return literal + ')';
  }
  QByteArray utf16 = "\xFE\xFF";
  for (const QChar c : text) utf16.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
  return '<' + utf16.toHex().toUpper() + '>';
}

// A date as PDF writes it: D:YYYYMMDDHHmmSS and the offset from UTC, +HH'mm'.
QByteArray dateString(const QDateTime& when) {
  const int offset = when.offsetFromUtc() / 60;
  const int away = std::abs(offset);
  return "(D:" + when.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + (offset < 0 ? '-' : '+') +
         QByteArray::number(away / 60).rightJustified(2, '0') + '\'' + QByteArray::number(away % 60).rightJustified(2, '0') +
         "')";
}

QByteArray informationDictionary(const PdfDocumentInfo& info) {
  return "<< /Title " + textString(info.title) + " /Producer " + textString(info.producer) + " /CreationDate " +
         dateString(info.created) + " >>";
}

// Writes numbered objects and remembers where each starts, for the cross-reference table.
class PdfStream {
 public:
  explicit PdfStream(FileSink& sink) : sink_(sink) {}

  bool raw(QByteArrayView bytes) {
    written_ += bytes.size();
    return sink_.write(bytes);
  }
  bool object(int id, const QByteArray& body) {
    markObject(id);
    return raw(QByteArray::number(id) + " 0 obj\n" + body + "\nendobj\n");
  }
  // A stream object whose data the caller writes after it, then closes with endStream().
  bool beginStream(int id, const QByteArray& dictionary) {
    markObject(id);
    return raw(QByteArray::number(id) + " 0 obj\n" + dictionary + "\nstream\n");
  }
  bool endStream() { return raw("\nendstream\nendobj\n"); }
  bool finish(int root, int info) {
    const qint64 tableStart = written_;
    QByteArray table = "xref\n0 " + QByteArray::number(offsets_.size() + 1) + "\n0000000000 65535 f \n";
    for (qint64 offset : offsets_) table += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    table += "trailer\n<< /Size " + QByteArray::number(offsets_.size() + 1) + " /Root " + QByteArray::number(root) +
             " 0 R /Info " + QByteArray::number(info) + " 0 R >>\nstartxref\n" + QByteArray::number(tableStart) + "\n%%EOF\n";
    return raw(table);
  }

 private:
  // Objects are numbered 1, 2, 3… and written in that order.
  void markObject(int id) {
    Q_ASSERT(id == int(offsets_.size()) + 1);
    offsets_.push_back(written_);
  }

  FileSink& sink_;
  qint64 written_ = 0;
  std::vector<qint64> offsets_;
};

constexpr qint64 kCopyChunk = 1024 * 1024;

// Copies the page's JPEG bytes into the PDF; false when the file cannot give them all, with the
// reason in readError unless it was the PDF's write that failed. The system's reason is told
// rather than the file's own words, as for a write.
bool copyPicture(const PdfPage& page, PdfStream& pdf, QString& readError) {
  QFile file(page.file);
  const auto failed = [&] {
    readError = errno != 0 ? reason_texts::system(errno) : file.errorString();
    return false;
  };
  errno = 0;
  if (!file.open(QIODevice::ReadOnly) || !file.seek(page.offset)) return failed();
  for (qint64 left = page.length; left > 0;) {
    const QByteArray chunk = file.read(qMin(left, kCopyChunk));
    if (chunk.isEmpty()) {
      if (file.error() != QFileDevice::NoError) return failed();
      readError = reason_texts::fileChanged();  // shorter than when its page was added
      return false;
    }
    if (!pdf.raw(chunk)) return false;
    left -= chunk.size();
  }
  return true;
}

}  // namespace

QString writePdf(const QString& path, const QList<PdfPage>& pages, const PdfDocumentInfo& info) {
  // Objects: 1 the catalogue, 2 the page tree, then three for each page (page, drawing, picture),
  // and last the document information.
  const auto pageObject = [](qsizetype index) { return int(3 + 3 * index); };
  QString readError;
  const QString failure = replaceFile(path, [&](FileSink& sink) {
    PdfStream pdf(sink);
    // The comment of bytes above 127 tells file transfer tools the file is binary.
    if (!pdf.raw("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n") || !pdf.object(1, "<< /Type /Catalog /Pages 2 0 R >>"))
      return false;
    QByteArray kids;
    for (qsizetype i = 0; i < pages.size(); ++i) kids += QByteArray::number(pageObject(i)) + " 0 R ";
    if (!pdf.object(2, "<< /Type /Pages /Kids [" + kids.trimmed() + "] /Count " + QByteArray::number(pages.size()) + " >>"))
      return false;
    for (qsizetype i = 0; i < pages.size(); ++i) {
      const PdfPage& page = pages[i];
      const int id = pageObject(i);
      const QByteArray content = drawing(page.page, page.image);
      const bool headed =
          pdf.object(id, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + number(page.page.width()) + ' ' +
                             number(page.page.height()) + "] /Resources << /XObject << /Im0 " +
                             QByteArray::number(id + 2) + " 0 R >> >> /Contents " + QByteArray::number(id + 1) + " 0 R >>") &&
          pdf.beginStream(id + 1, "<< /Length " + QByteArray::number(content.size()) + " >>") && pdf.raw(content) &&
          pdf.endStream() &&
          pdf.beginStream(id + 2, "<< /Type /XObject /Subtype /Image /Width " + QByteArray::number(page.pixels.width()) +
                                      " /Height " + QByteArray::number(page.pixels.height()) +
                                      " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode /Length " +
                                      QByteArray::number(page.length) + " >>");
      if (!headed || !copyPicture(page, pdf, readError)) return false;
      if (!pdf.endStream()) return false;
    }
    const int infoObject = pageObject(pages.size());
    return pdf.object(infoObject, informationDictionary(info)) && pdf.finish(1, infoObject);
  });
  return readError.isEmpty() ? failure : readError;
}

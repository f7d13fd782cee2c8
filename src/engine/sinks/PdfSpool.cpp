#include "engine/sinks/PdfSpool.h"

#include "engine/sinks/SinkTexts.h"
#include "platform/FileReplacement.h"
#include "platform/NativePath.h"
#include "platform/ReasonTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>

namespace {

const QRegularExpression& pageFilePattern() {
  static const QRegularExpression pattern(QStringLiteral("^(\\d{6,9})\\.page$"));
  return pattern;
}

QString pageFileName(int number) { return QStringLiteral("%1.page").arg(number, 6, 10, QLatin1Char('0')); }

// The note: the PDF's path, its bytes percent-encoded, then the names of its pages' files, a line each.
const QString kNoteName = QStringLiteral("writing.note");

// The names of the folder's page files by their numbers, in order. Hidden names are the
// temporaries of pages being written, never a page.
QList<std::pair<int, QString>> pageFiles(const QString& folder, QStringList* others = nullptr) {
  QList<std::pair<int, QString>> files;
  for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::System)) {
    const QRegularExpressionMatch match = pageFilePattern().match(name);
    if (match.hasMatch()) files.push_back({match.captured(1).toInt(), name});
    else if (others && name != kNoteName) *others << name;
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

PdfSpool::PdfSpool(const PageNaming& naming) : path_(naming.folder + u'.' + naming.baseName + QStringLiteral(".pdf-pages")) {}

bool PdfSpool::exists() const {
  const QFileInfo folder(path_);
  return folder.isDir() && !folder.isSymLink();
}

QString PdfSpool::makeFolder() const {
  const QByteArray native = QFile::encodeName(path_);
  if (::mkdir(native.constData(), 0777) != 0 && errno != EEXIST) return reason_texts::system(errno);
  // Whatever else has the name is not ours to write into, a link to a folder least of all.
  struct stat entry {};
  if (::lstat(native.constData(), &entry) != 0) return reason_texts::system(errno);
  return S_ISDIR(entry.st_mode) ? QString() : reason_texts::system(ENOTDIR);
}

QString PdfSpool::notePath() const { return path_ + u'/' + kNoteName; }

QString PdfSpool::add(SpooledPage& page, const QByteArray& jpeg) {
  if (next_ == 0) {
    if (const QString failure = makeFolder(); !failure.isEmpty()) return failure;
    const auto files = pageFiles(path_);
    next_ = files.isEmpty() ? 1 : files.last().first + 1;
  }
  const QString failure = writeSpooledPage(path_ + u'/' + pageFileName(next_), page, jpeg);
  if (failure.isEmpty()) ++next_;
  return failure;
}

PdfSpool::Contents PdfSpool::read() const {
  Contents contents;
  QStringList others;
  for (const auto& [number, name] : pageFiles(path_, &others)) {
    const QString file = path_ + u'/' + name;
    const QFileInfo entry(file);
    // Never read through a link, nor from what is no file (a pipe would never end).
    if (entry.isSymLink() || !entry.isFile()) {
      contents.passedOver << PassedOver{file, sink_texts::notASpooledPage()};
      continue;
    }
    SpooledPageRead read = readSpooledPage(file);
    if (read.page) contents.pages << *read.page;
    else contents.passedOver << PassedOver{file, read.reason};
  }
  for (const QString& name : others) contents.passedOver << PassedOver{path_ + u'/' + name, sink_texts::notASpooledPage()};

  // The PDF the note names holds its pages when it was written after the note, and it has at least
  // their pictures' bytes.
  QFile note(notePath());
  if (!note.open(QIODevice::ReadOnly)) return contents;
  QList<QByteArray> lines = note.readAll().split('\n');
  const QString pdf = native_path::decode(QByteArray::fromPercentEncoding(lines.takeFirst()));
  const auto noted = [&](const SpooledPage& page) {
    return lines.contains(QFile::encodeName(QFileInfo(page.picture.file).fileName()));
  };
  qint64 pictureBytes = 0;
  for (const SpooledPage& page : contents.pages)
    if (noted(page)) pictureBytes += page.picture.length;
  const QFileInfo target(pdf);
  if (pictureBytes == 0 || target.isSymLink() || !target.isFile() || target.size() < pictureBytes ||
      target.lastModified() < QFileInfo(note).lastModified())
    return contents;
  contents.writtenAs = pdf;
  const auto written = std::stable_partition(contents.pages.begin(), contents.pages.end(), [&](const SpooledPage& page) { return !noted(page); });
  contents.writtenPages = QList<SpooledPage>(written, contents.pages.end());
  contents.pages.erase(written, contents.pages.end());
  return contents;
}

QString PdfSpool::noteWriting(const QString& pdf, const QList<SpooledPage>& pages) const {
  QByteArray note = native_path::encode(pdf).toPercentEncoding("/");
  for (const SpooledPage& page : pages) note += '\n' + QFile::encodeName(QFileInfo(page.picture.file).fileName());
  return replaceFile(notePath(), [&](FileSink& sink) { return sink.write(note); });
}

void PdfSpool::remove(const QList<SpooledPage>& pages) const {
  for (const SpooledPage& page : pages) QFile::remove(page.picture.file);
  QFile::remove(notePath());
  removeStaleTemporaries(path_);
  QDir().rmdir(path_);
}

void PdfSpool::remove(const QList<PassedOver>& files) const {
  for (const PassedOver& file : files) QFile::remove(file.path);
}

#include "engine/sinks/PageFormat.h"
#include "engine/sinks/PageIndex.h"
#include "engine/sinks/PageSink.h"
#include "engine/sinks/PdfSpool.h"
#include "engine/sinks/SinkTexts.h"
#include "platform/JpegRowEncoder.h"
#include "platform/NativePath.h"
#include "platform/PictureBox.h"
#include "support/PdfTools.h"
#include "support/ScriptedPageQuestions.h"
#include "support/TestImages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include <unistd.h>

// The pages of a PDF wait on disk beside it from the moment each is handed over: a run killed
// before its end (a crash, SIGKILL, the power cut) loses none, and the next run takes them up.

namespace {

constexpr QSize kPixels{60, 40};
constexpr int kQuality = 80;

// Cells with every field the PDF's record carries: a name that is no UTF-8, a video's frame and time.
QList<PlacedCell> cellsOf(int page) {
  return {PlacedCell{0, QStringLiteral("/photos/p%1.jpg").arg(page), {400, 300}, {0, 0, 30, 20}, {}, std::nullopt},
          PlacedCell{1, native_path::decode("/photos/clip\xff" + QByteArray::number(page) + ".mp4"), {1920, 1080},
                     {30, 0, 30, 17}, {2, 5}, 1.25 * page}};
}

QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QList<std::int16_t> numbers(int first, int last) {
  QList<std::int16_t> list;
  for (int page = first; page <= last; ++page) list << std::int16_t(page);
  return list;
}

// Pages of 60 × 40 pixels, each a picture of its own, gathered as an indexed PDF named "quilt…"
// in a folder of the test's own.
class GatheredPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("out")));
    canvas.move(0, 0, kPixels.width(), kPixels.height());
    files.naming() = outNaming;
  }

  QString out(const QString& name = {}) const { return temp.filePath(QStringLiteral("out/")) + name; }
  QString spoolFolder() const { return out(QStringLiteral(".quilt.pdf-pages")); }
  static std::unique_ptr<PageSink> newSink() { return makePageSink({PageFormat::Pdf, false, true}); }

  SinkResult hand(PageSink& sink, int number) {
    canvas.setPicture(Picture::fromImage(noiseImage(kPixels, quint32(number))));
    jpegs[number] = encodeJpegBytes(canvas.image(), kQuality).bytes;
    return sink.page(FullPage{canvas, std::int16_t(number), cellsOf(number), kQuality, 0, {}, QStringLiteral("Holiday")}, files);
  }

  // The pages a new process finds waiting for the PDF of that base name.
  QList<std::int16_t> spooled(const QString& baseName = QStringLiteral("quilt")) const {
    PageNaming naming = outNaming;
    naming.baseName = baseName;
    QList<std::int16_t> found;
    for (const SpooledPage& page : PdfSpool(naming).read().pages) found << page.number;
    return found;
  }

  // The PDF holds the pages in order, each the very JPEG the canvas made of it, and its record
  // lists each page's cells in full.
  void expectPdf(const QString& name, const QList<std::int16_t>& pages) {
    const QString path = out(name);
    const PdfInfo info = readPdfInfo(path);
    ASSERT_EQ(info.error, QString());
    EXPECT_EQ(info.pages, pages.size());
    EXPECT_EQ(info.title, QStringLiteral("Holiday"));
    const QByteArray pdf = bytesOf(path);
    qsizetype at = 0;
    QList<PageRecord> records;
    for (const std::int16_t page : pages) {
      SCOPED_TRACE(page);
      const qsizetype found = pdf.indexOf(jpegs[page], at);
      EXPECT_GT(found, at) << "the page's picture, after the one before";
      at = std::max(at, found);
      records << PageRecord{page, cellsOf(page)};
    }
    EXPECT_EQ(bytesOf(pageIndexPath(path)), pageIndexJson(WrittenFile{path, records, true}));
  }

  QTemporaryDir temp;
  const PageNaming outNaming{temp.filePath(QStringLiteral("out/")), QStringLiteral("quilt"), 3, false};
  ScriptedPageQuestions questions;
  PageFiles files{questions};
  PictureBox canvas{QStringLiteral("PicThumDest"), qRgb(0, 0, 0)};
  std::map<int, QByteArray> jpegs;
};

struct KilledRunCase {
  const char* name;
  LeftOver mode;
};

void PrintTo(const KilledRunCase& row, std::ostream* os) { *os << row.name; }

class KilledRun : public GatheredPdf, public ::testing::WithParamInterface<KilledRunCase> {};

// Each page handed over is on disk at once, in a form another process reads back whole. A watch
// started again after the kill carries on with the pages and numbers on after them; a drop writes
// them at once as a PDF of their own. Another base name's pages in the folder stay as they are.
TEST_P(KilledRun, LosesNoPageHandedOver) {
  {
    const std::unique_ptr<PageSink> killed = newSink();
    for (int page = 5; page <= 7; ++page) {
      ASSERT_EQ(hand(*killed, page).outcome, SaveOutcome::Written);
      EXPECT_EQ(spooled(), numbers(5, page));
    }
    files.naming().baseName = QStringLiteral("other");
    ASSERT_EQ(hand(*newSink(), 1).outcome, SaveOutcome::Written);
    files.naming().baseName = QStringLiteral("quilt");
  }
  EXPECT_EQ(entries(out()), QStringList({".other.pdf-pages", ".quilt.pdf-pages"})) << "nothing but the pages written";

  const std::unique_ptr<PageSink> sink = newSink();
  const LeftOverPages found = sink->takeUpLeftOver(files, GetParam().mode);
  EXPECT_EQ(found.found, numbers(5, 7));
  EXPECT_TRUE(found.passedOver.isEmpty());
  if (GetParam().mode == LeftOver::CarryOn) {
    EXPECT_EQ(found.carriedOn, numbers(5, 7));
    EXPECT_TRUE(found.result.written.isEmpty());
    ASSERT_EQ(hand(*sink, 8).outcome, SaveOutcome::Written);
    const SinkResult ended = sink->end(files);
    ASSERT_EQ(ended.written.size(), 1);
    EXPECT_EQ(ended.written[0].path, out(QStringLiteral("quilt005-008.pdf")));
    expectPdf(QStringLiteral("quilt005-008.pdf"), numbers(5, 8));
  } else {
    EXPECT_TRUE(found.carriedOn.isEmpty());
    EXPECT_EQ(found.result.outcome, SaveOutcome::Written);
    ASSERT_EQ(found.result.written.size(), 1);
    EXPECT_EQ(found.result.written[0].path, out(QStringLiteral("quilt005-007.pdf")));
    expectPdf(QStringLiteral("quilt005-007.pdf"), numbers(5, 7));
    // The drop's own pages make a PDF of their own.
    ASSERT_EQ(hand(*sink, 1).outcome, SaveOutcome::Written);
    ASSERT_EQ(sink->end(files).outcome, SaveOutcome::Written);
    expectPdf(QStringLiteral("quilt001-001.pdf"), numbers(1, 1));
  }
  EXPECT_FALSE(QFileInfo::exists(spoolFolder()));
  EXPECT_EQ(spooled(QStringLiteral("other")), numbers(1, 1));
  EXPECT_TRUE(questions.messages.isEmpty()) << questions.messages.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Modes, KilledRun,
                         ::testing::Values(KilledRunCase{"AWatchStartedAgainCarriesOn", LeftOver::CarryOn},
                                           KilledRunCase{"ADropWritesThemAtOnce", LeftOver::WriteNow}),
                         [](const auto& info) { return std::string(info.param.name); });

// A page's file that is damaged loses that page alone, with the reason told; the others are
// written, and nothing of the spool is left, not even a page the kill left half written.
TEST_F(GatheredPdf, ADamagedPageIsPassedOverAndTheOthersWritten) {
  {
    const std::unique_ptr<PageSink> killed = newSink();
    for (int page = 1; page <= 6; ++page) ASSERT_EQ(hand(*killed, page).outcome, SaveOutcome::Written);
  }
  const QStringList pageFiles = QDir(spoolFolder()).entryList(QDir::Files, QDir::Name);
  ASSERT_EQ(pageFiles.size(), 6);
  const auto fileOf = [&](int page) { return spoolFolder() + u'/' + pageFiles[page - 1]; };
  const auto replaceWith = [](const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
  };
  struct Damage {
    const char* name;
    int page;
    std::function<bool(const QString&)> apply;
    QString reason;
  };
  const Damage damages[] = {
      {"cut short in its picture", 2, [](const QString& path) { return QFile::resize(path, QFileInfo(path).size() - 50); },
       sink_texts::spooledPageCutShort()},
      {"cut short in its description", 3, [](const QString& path) { return QFile::resize(path, 30); }, sink_texts::spooledPageCutShort()},
      {"something else under its name", 4, [&](const QString& path) { return replaceWith(path, "GIF89a, not a page"); },
       sink_texts::notASpooledPage()},
      {"its picture's end overwritten", 5, [&](const QString& path) { return replaceWith(path, bytesOf(path).chopped(2) + QByteArray(2, '\0')); },
       sink_texts::spooledPageDamaged()},
  };
  QList<std::pair<QString, QString>> expected;
  for (const Damage& damage : damages) {
    ASSERT_TRUE(damage.apply(fileOf(damage.page))) << damage.name;
    expected.push_back({fileOf(damage.page), damage.reason});
  }
  ASSERT_TRUE(replaceWith(spoolFolder() + QStringLiteral("/notes.txt"), "a file of someone else's"));
  expected.push_back({spoolFolder() + QStringLiteral("/notes.txt"), sink_texts::notASpooledPage()});
  // The next page, half written when the run was killed (no process has that number): it was
  // never handed over, so nothing is said of it.
  ASSERT_TRUE(replaceWith(spoolFolder() + QStringLiteral("/.000007.page.pixquilt-2147483646-k3x9.part"), "PixquiltPdfPage1\n"));

  const LeftOverPages found = newSink()->takeUpLeftOver(files, LeftOver::WriteNow);
  EXPECT_EQ(found.found, QList<std::int16_t>({1, 6}));
  QList<std::pair<QString, QString>> passedOver;
  for (const PassedOver& file : found.passedOver) passedOver.push_back({file.path, file.reason});
  EXPECT_EQ(passedOver, expected);
  ASSERT_EQ(found.result.written.size(), 1);
  expectPdf(QStringLiteral("quilt001-006.pdf"), {1, 6});
  EXPECT_FALSE(QFileInfo::exists(spoolFolder()));
  EXPECT_TRUE(questions.messages.isEmpty()) << questions.messages.join(u'\n').toStdString();
}

// A PDF that cannot be written (a file stands where its folder should be) leaves its pages on disk:
// tried again in the same run, or taken up by the next after a kill, they are written.
TEST_F(GatheredPdf, AFailedEndKeepsThePagesForTheNextTry) {
  {
    QFile blocked(temp.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocked.open(QIODevice::WriteOnly) && blocked.write("in the way"));
  }
  const PageNaming blocked{temp.filePath(QStringLiteral("blocked/")), QStringLiteral("quilt"), 3, false};
  const std::unique_ptr<PageSink> sink = newSink();
  for (int page = 1; page <= 2; ++page) ASSERT_EQ(hand(*sink, page).outcome, SaveOutcome::Written);
  files.naming() = blocked;
  EXPECT_EQ(sink->end(files).outcome, SaveOutcome::Failed);
  EXPECT_EQ(questions.messages.size(), 1);
  EXPECT_EQ(spooled(), numbers(1, 2));

  files.naming() = outNaming;
  ASSERT_EQ(sink->end(files).outcome, SaveOutcome::Written);
  expectPdf(QStringLiteral("quilt001-002.pdf"), numbers(1, 2));
  EXPECT_FALSE(QFileInfo::exists(spoolFolder()));

  {
    const std::unique_ptr<PageSink> killed = newSink();
    for (int page = 3; page <= 4; ++page) ASSERT_EQ(hand(*killed, page).outcome, SaveOutcome::Written);
    files.naming() = blocked;
    EXPECT_EQ(killed->end(files).outcome, SaveOutcome::Failed);
  }
  EXPECT_EQ(spooled(), numbers(3, 4));
  files.naming() = outNaming;
  const LeftOverPages found = newSink()->takeUpLeftOver(files, LeftOver::WriteNow);
  EXPECT_EQ(found.result.outcome, SaveOutcome::Written);
  expectPdf(QStringLiteral("quilt003-004.pdf"), numbers(3, 4));
  EXPECT_FALSE(QFileInfo::exists(spoolFolder()));
}

// Killed between writing its PDF and clearing its pages away (and before the PDF's record), a run
// leaves pages whose PDF is there: the next run finds it written after the pages and only clears
// them, writing the record again, so the pages never make a second PDF. A PDF of the name older
// than the pages, or none, is no PDF of them: they are written.
struct KilledAfterPdfCase {
  const char* name;
  LeftOver mode;
  std::function<void(const QString& pdf)> meanwhile;
  bool written;  // the PDF there is taken for theirs
};

void PrintTo(const KilledAfterPdfCase& row, std::ostream* os) { *os << row.name; }

class KilledAfterThePdf : public GatheredPdf, public ::testing::WithParamInterface<KilledAfterPdfCase> {};

TEST_P(KilledAfterThePdf, GivesOnePdf) {
  const KilledAfterPdfCase& c = GetParam();
  const QString pdf = out(QStringLiteral("quilt001-003.pdf"));
  const QString keptPages = temp.filePath(QStringLiteral("kept"));
  {
    const std::unique_ptr<PageSink> sink = newSink();
    for (int page = 1; page <= 3; ++page) ASSERT_EQ(hand(*sink, page).outcome, SaveOutcome::Written);
    // Once the PDF is written the spool stays as it is then: its files linked elsewhere, times and all.
    files.onWritten = [&](const QString&) {
      ASSERT_TRUE(QDir().mkpath(keptPages));
      for (const QString& name : QDir(spoolFolder()).entryList(QDir::Files | QDir::Hidden))
        ASSERT_EQ(::link(QFile::encodeName(spoolFolder() + u'/' + name).constData(), QFile::encodeName(keptPages + u'/' + name).constData()), 0);
    };
    ASSERT_EQ(sink->end(files).outcome, SaveOutcome::Written);
    files.onWritten = nullptr;
  }
  ASSERT_FALSE(QFileInfo::exists(spoolFolder()));
  ASSERT_TRUE(QDir().rename(keptPages, spoolFolder()));
  ASSERT_TRUE(QFile::remove(pageIndexPath(pdf)));
  c.meanwhile(pdf);
  const QByteArray before = bytesOf(pdf);
  questions.replace = true;

  const LeftOverPages found = newSink()->takeUpLeftOver(files, c.mode);
  EXPECT_EQ(found.found, numbers(1, 3));
  EXPECT_TRUE(found.carriedOn.isEmpty());
  if (c.written) {
    EXPECT_EQ(bytesOf(pdf), before) << "not written again";
    EXPECT_TRUE(questions.replaceAsked.isEmpty());
  }
  ASSERT_EQ(found.result.written.size(), 1);
  EXPECT_EQ(found.result.written[0].path, pdf);
  expectPdf(QStringLiteral("quilt001-003.pdf"), numbers(1, 3));
  EXPECT_EQ(entries(out()), QStringList({"quilt001-003.pdf", "quilt001-003.pdf.json"}));
}

void setModified(const QString& path, const QDateTime& when) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(when, QFileDevice::FileModificationTime));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KilledAfterThePdf,
    ::testing::Values(KilledAfterPdfCase{"AWatchStartedAgainFindsItsPdf", LeftOver::CarryOn, [](const QString&) {}, true},
                      KilledAfterPdfCase{"ADropFindsThePdf", LeftOver::WriteNow, [](const QString&) {}, true},
                      KilledAfterPdfCase{"NoPdfYet", LeftOver::WriteNow, [](const QString& pdf) { ASSERT_TRUE(QFile::remove(pdf)); }, false},
                      KilledAfterPdfCase{"AnOlderPdfOfItsName", LeftOver::WriteNow,
                                         [](const QString& pdf) { setModified(pdf, QDateTime::currentDateTime().addSecs(-3600)); },
                                         false}),
    [](const auto& info) { return std::string(info.param.name); });

// The PDF written from a spool after a kill is, apart from the time it was made, byte for byte the
// one the run would have written.
TEST_F(GatheredPdf, APdfTakenUpIsThePdfTheRunWouldHaveWritten) {
  const auto undated = [](const QByteArray& pdf) {
    const qsizetype date = pdf.indexOf("/CreationDate (D:");
    return date < 0 ? pdf : pdf.left(date) + pdf.mid(pdf.indexOf(')', date));
  };
  const std::unique_ptr<PageSink> sink = newSink();
  for (int page = 1; page <= 3; ++page) ASSERT_EQ(hand(*sink, page).outcome, SaveOutcome::Written);
  ASSERT_EQ(sink->end(files).outcome, SaveOutcome::Written);
  const QByteArray ended = bytesOf(out(QStringLiteral("quilt001-003.pdf")));
  ASSERT_TRUE(QFile::remove(out(QStringLiteral("quilt001-003.pdf"))));
  {
    const std::unique_ptr<PageSink> killed = newSink();
    for (int page = 1; page <= 3; ++page) ASSERT_EQ(hand(*killed, page).outcome, SaveOutcome::Written);
  }
  ASSERT_EQ(newSink()->takeUpLeftOver(files, LeftOver::WriteNow).result.written.size(), 1);
  const QByteArray takenUp = bytesOf(out(QStringLiteral("quilt001-003.pdf")));
  ASSERT_FALSE(ended.isEmpty());
  EXPECT_EQ(undated(takenUp), undated(ended));
}

}  // namespace

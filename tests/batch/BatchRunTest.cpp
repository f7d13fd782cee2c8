/*
 * Tests the batch path end to end: runBatch turns a list of pictures or folders into numbered page
 * files, and asksForBatch and parseBatchCommand turn a command line into BatchOptions or a
 * refusal. The Batch fixture prepares the folders and a small default layout, each test adds its
 * inputs and any stored settings, and run() calls runBatch and keeps the last progress counts.
 * Each test then checks the exit status, the problems list in input order, and the sorted page
 * names. The command-line tests need no files and check only the parsed kind, text and options.
 */
#include "batch/BatchOptions.h"
#include "batch/BatchRun.h"
#include "platform/SettingsStore.h"
#include "support/HangGuard.h"
#include "support/QtPrinters.h"
#include "support/TestImages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

#include <sys/stat.h>

// Runs from the command line, headless: real pictures and pages in a temporary folder, the
// user's stored settings in memory so a test sees whether anything was stored.

namespace {

const QString kApp = QStringLiteral("Pixquilt");
const QString kSection = QStringLiteral("Settings");

class Batch : public ::testing::Test {
 protected:
  // Every case starts from a 64x48 page with a 2x2 grid, so each cell is 32x24 and a page holds
  // four pictures; tests change only what they judge.
  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    root.mkpath(QStringLiteral("in"));
    root.mkpath(QStringLiteral("out"));
    options.pageSize = QSize(64, 48);
    options.grid = QSize(2, 2);
    options.outFolder = root.filePath(QStringLiteral("out"));
    options.threads = 2;
  }

  // n pictures of distinct colours, in/p1.png ... in/pn.png.
  QStringList pictures(int n) {
    QStringList paths;
    // Green is always 200 while red and blue vary with i, so a placed cell is told from an empty
    // black one by its green alone.
    for (int i = 1; i <= n; ++i) {
      QImage image(40, 30, QImage::Format_RGB32);
      image.fill(qRgb(40 * i % 256, 200, 255 - 40 * i % 256));
      paths << root.filePath(QStringLiteral("in/p%1.png").arg(i));
      EXPECT_TRUE(image.save(paths.last()));
    }
    return paths;
  }
  QString brokenFile(const QString& name) {
    QFile file(root.filePath(QStringLiteral("in/") + name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    return file.fileName();
  }
  // QDir::Files without QDir::Hidden leaves out names that start with a dot; the test that needs
  // those passes Hidden itself.
  QStringList pagesIn(const QString& folder) const {
    return QDir(root.filePath(folder)).entryList(QDir::Files, QDir::Name);
  }
  // The progress callback overwrites loads and files on each call, so after the run they hold the
  // last done and total counts reported.
  BatchOutcome run() {
    const int writesBefore = stored.writeCount();
    // A run may read the store but must leave writeCount where it was, including runs that end in
    // a refusal.
    BatchOutcome outcome = runBatch(options, stored, [this](qsizetype done, qsizetype total) {
      loads = done;
      files = total;
    });
    EXPECT_EQ(stored.writeCount(), writesBefore) << "a run must never store settings";
    return outcome;
  }

  // temp is declared before root because root is initialised from temp.path(), and members are
  // built in declaration order.
  QTemporaryDir temp;
  QDir root{temp.path()};
  MemorySettingsStore stored;
  BatchOptions options;
  qsizetype loads = 0, files = 0;
};

// name becomes the gtest case name through the lambda given to INSTANTIATE_TEST_SUITE_P, so it
// must stay a valid identifier.
struct PageCase {
  const char* name;
  int pictures;
  QStringList pages;
};

class BatchPages : public Batch, public ::testing::WithParamInterface<PageCase> {};

}  // namespace

// With four cells a page, 6 pictures give two pages, 3 give one part-filled page and 4 give
// exactly one full page with no empty trailing page.
TEST_P(BatchPages, EveryPageIsSavedTheLastPartlyFilledOneToo) {
  options.inputs = pictures(GetParam().pictures);
  const BatchOutcome outcome = run();
  EXPECT_EQ(outcome.exitStatus, batch_exit::kOk);
  EXPECT_TRUE(outcome.problems.isEmpty()) << outcome.problems.join(u'\n').toStdString();
  EXPECT_EQ(pagesIn(QStringLiteral("out")), GetParam().pages);
  // The input folder must still hold only the pictures, so the run adds nothing beside its inputs.
  EXPECT_EQ(pagesIn(QStringLiteral("in")).size(), GetParam().pictures);  // nothing beside the pictures
  EXPECT_EQ(loads, GetParam().pictures);
  EXPECT_EQ(files, GetParam().pictures);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, BatchPages,
    ::testing::Values(PageCase{"SixFilesTwoPages", 6, {"Quiltra001.jpg", "Quiltra002.jpg"}},
                      PageCase{"ThreeFilesOnePartPage", 3, {"Quiltra001.jpg"}},
                      PageCase{"FourFilesOneFullPage", 4, {"Quiltra001.jpg"}}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

// One thread keeps the placement order fixed, so the fifth picture is the first cell of the second
// page.
TEST_F(Batch, TheLastPageKeepsItsEmptyCellsBlack) {
  options.inputs = pictures(5);
  options.threads = 1;
  ASSERT_EQ(run().exitStatus, batch_exit::kOk);
  const QImage last(root.filePath(QStringLiteral("out/Quiltra002.jpg")));
  ASSERT_EQ(last.size(), QSize(64, 48));
  // Pixel (16,12) is the centre of the top-left 32x24 cell, and picture 5 has green 200.
  EXPECT_GT(qGreen(last.pixel(16, 12)), 150);  // cell 0 holds the fifth picture
  // Pixel (48,36) is the centre of the bottom-right cell, which no picture fills when only five
  // are given.
  EXPECT_LT(qGreen(last.pixel(48, 36)), 20);   // cell 3 is empty
}

TEST_F(Batch, OptionsNameTheFilesAndOverrideTheStoredSettings) {
  // The stored base name is used while no name option is given, and it is still "stored" after
  // both runs.
  stored.write(kApp, kSection, QStringLiteral("FileName"), QStringLiteral("stored"));
  stored.write(kApp, kSection, QStringLiteral("Ketasu"), QStringLiteral("4"));
  stored.write(kApp, kSection, QStringLiteral("SaveMode"), QStringLiteral("0"));
  options.inputs = pictures(5);
  options.format = PageFormat::Bmp;
  options.firstPage = 7;
  // Without a page size the page is derived from the cell size: three 30x20 cells across give
  // 90x20, and five pictures fill two pages numbered from 7.
  options.pageSize.reset();
  options.cellSize = QSize(30, 20);
  options.grid = QSize(3, 1);
  ASSERT_EQ(run().exitStatus, batch_exit::kOk);
  // The stored "Ketasu" of 4 and the four-digit names agree, while the Bmp option wins over the
  // stored SaveMode.
  EXPECT_EQ(pagesIn(QStringLiteral("out")), QStringList({"stored0007.bmp", "stored0008.bmp"}));
  EXPECT_EQ(QImage(root.filePath(QStringLiteral("out/stored0007.bmp"))).size(), QSize(90, 20));

  // The second run keeps firstPage 7, so digits 2 turns page 7 into "07".
  options.baseName = QStringLiteral("sheet");
  options.digits = 2;
  options.format = PageFormat::Jpeg;
  ASSERT_EQ(run().exitStatus, batch_exit::kOk);
  EXPECT_TRUE(QFile::exists(root.filePath(QStringLiteral("out/sheet07.jpg"))));
  EXPECT_EQ(stored.read(kApp, kSection, QStringLiteral("FileName"), {}), "stored");
}

TEST_F(Batch, UnreadableFilesAreListedAndThePagesStillWritten) {
  options.inputs = pictures(4);
  // Six inputs, four readable: the readable ones fill exactly one page, and the broken and missing
  // files each get a problem in input order.
  options.inputs.insert(1, brokenFile(QStringLiteral("broken.jpg")));
  options.inputs << root.filePath(QStringLiteral("in/missing.png"));
  const BatchOutcome outcome = run();
  EXPECT_EQ(outcome.exitStatus, batch_exit::kUnreadableFiles);
  EXPECT_EQ(pagesIn(QStringLiteral("out")), QStringList{"Quiltra001.jpg"});
  ASSERT_EQ(outcome.problems.size(), 3);
  EXPECT_TRUE(outcome.problems[0].contains(root.filePath(QStringLiteral("in/broken.jpg"))));
  EXPECT_TRUE(outcome.problems[1].contains(root.filePath(QStringLiteral("in/missing.png"))));
  // The last problem is a summary that starts with the count of unreadable files, here 2.
  EXPECT_TRUE(outcome.problems[2].startsWith(u"2 file"));
}

// A JPEG cut short is placed as far as its data go, and named so the user can look at its page.
TEST_F(Batch, ATruncatedJpegIsPlacedAndNamed) {
  options.inputs = pictures(3);
  const QString cut = root.filePath(QStringLiteral("in/cut.jpg"));
  ASSERT_TRUE(gradientImage(QSize(200, 150)).save(cut, "JPEG"));
  QFile file(cut);
  // Halving the file keeps the JPEG header, so the decoder can still yield the top part of the
  // image.
  ASSERT_TRUE(file.resize(file.size() / 2));
  options.inputs.insert(1, cut);
  const BatchOutcome outcome = run();
  EXPECT_EQ(outcome.exitStatus, batch_exit::kUnreadableFiles);
  // The cut file still takes a cell: with three pictures that makes four, which is one page, yet
  // the status still reports it.
  EXPECT_EQ(pagesIn(QStringLiteral("out")), QStringList{"Quiltra001.jpg"});
  ASSERT_EQ(outcome.problems.size(), 1);
  EXPECT_TRUE(outcome.problems[0].startsWith(QStringLiteral("placed only in part %1: ").arg(cut))) << outcome.problems[0].toStdString();
}

// Given directly, a FIFO is refused with its reason rather than waited on forever.
TEST_F(Batch, AFifoGivenDirectlyIsRefusedAtOnce) {
  options.inputs = pictures(2);
  const QString fifo = root.filePath(QStringLiteral("in/pipe.jpg"));
  // mkfifo is used directly because Qt has no call that makes a named pipe; 0600 keeps it to the
  // owner.
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  options.inputs.insert(0, fifo);
  BatchOutcome outcome;
  {
    // The guard's scope closes right after run(), so it covers only the run and not the checks
    // below.
    const HangGuard guard("a batch given a FIFO", std::chrono::seconds(30));
    outcome = run();
  }
  EXPECT_EQ(outcome.exitStatus, batch_exit::kUnreadableFiles);
  ASSERT_FALSE(outcome.problems.isEmpty());
  // The pipe was inserted first, so its refusal is the first problem, and the two pictures still
  // make one page.
  EXPECT_EQ(outcome.problems[0], QStringLiteral("could not read %1: Is a named pipe (FIFO), not a picture file.").arg(fifo));
  EXPECT_EQ(pagesIn(QStringLiteral("out")), QStringList{"Quiltra001.jpg"});
}

TEST_F(Batch, APageThatCannotBeWrittenStopsTheRunAtOnce) {
  options.outFolder = root.filePath(QStringLiteral("no/such/folder"));
  // Twenty pictures would make five pages, but the out folder does not exist, so writing the first
  // page fails.
  options.inputs = pictures(20);
  const BatchOutcome outcome = run();
  EXPECT_EQ(outcome.exitStatus, batch_exit::kStopped);
  // loads is the last done count reported: the four files of page one, none loaded after the
  // failed write.
  EXPECT_EQ(loads, 4);  // the first page's files, nothing after
  ASSERT_EQ(outcome.problems.size(), 1);
  EXPECT_TRUE(outcome.problems[0].contains(QStringLiteral("no/such/folder/Quiltra001.jpg")));
}

TEST_F(Batch, AnExistingPageIsLeftAloneAndStopsTheRunUnlessOverwriteIsGiven) {
  // A page name taken by a non-picture file with known bytes, so the test can tell whether it was
  // overwritten.
  QFile existing(root.filePath(QStringLiteral("out/Quiltra002.jpg")));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.write("keep");
  existing.close();
  options.inputs = pictures(16);
  const BatchOutcome refused = run();
  EXPECT_EQ(refused.exitStatus, batch_exit::kStopped);
  // Page one is written before the run reaches page two and stops there, leaving page two's bytes
  // untouched.
  EXPECT_EQ(pagesIn(QStringLiteral("out")), QStringList({"Quiltra001.jpg", "Quiltra002.jpg"}));
  ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
  EXPECT_EQ(existing.readAll(), "keep");
  existing.close();
  ASSERT_EQ(refused.problems.size(), 1);
  EXPECT_TRUE(refused.problems[0].contains(QStringLiteral("--overwrite")));
  // Page two needs files 5 to 8, so at most one more, the ninth, may be loaded before the stop.
  EXPECT_LE(loads, 9);  // one file at most past the refused page

  options.overwrite = true;
  // With overwrite all four pages of sixteen pictures are written, and the old file is replaced by
  // a 64x48 page.
  EXPECT_EQ(run().exitStatus, batch_exit::kOk);
  EXPECT_EQ(pagesIn(QStringLiteral("out")).size(), 4);
  EXPECT_EQ(QImage(existing.fileName()).size(), QSize(64, 48));
}

TEST_F(Batch, ALayoutTheFieldsCannotHoldIsAUsageError) {
  options.pageSize.reset();
  // With the default 2x2 grid a 20000-wide cell makes a 40000-wide page, which the usage test
  // shows the size fields cannot hold.
  options.cellSize = QSize(20000, 10);
  options.inputs = pictures(1);
  const BatchOutcome outcome = run();
  EXPECT_EQ(outcome.exitStatus, batch_exit::kUsage);
  EXPECT_TRUE(pagesIn(QStringLiteral("out")).isEmpty());
}

// A grid stored by the window that no run can use must not stop a run that names its own.
TEST_F(Batch, TheGridGivenReplacesAStoredOneBeforeItIsJudged) {
  // Tate and Yoko of 200 give a stored grid the run cannot use; the given 2x2 grid must replace it
  // before the layout is judged.
  stored.write(kApp, kSection, QStringLiteral("Tate"), QStringLiteral("200"));
  stored.write(kApp, kSection, QStringLiteral("Yoko"), QStringLiteral("200"));
  options.inputs = pictures(5);
  const BatchOutcome overridden = run();
  EXPECT_EQ(overridden.exitStatus, batch_exit::kOk) << overridden.problems.join(u'\n').toStdString();
  EXPECT_EQ(pagesIn(QStringLiteral("out")), QStringList({"Quiltra001.jpg", "Quiltra002.jpg"}));

  options.grid.reset();
  // The first run already wrote both pages, so overwrite keeps an existing page from being the
  // reason this run fails.
  options.overwrite = true;
  const BatchOutcome stuck = run();
  EXPECT_NE(stuck.exitStatus, batch_exit::kOk);
  EXPECT_FALSE(stuck.problems.isEmpty());
}

// A base name with a folder part, given or stored, would put the pages outside the folder.
TEST_F(Batch, ABaseNameWithAFolderPartIsAUsageError) {
  options.inputs = pictures(2);
  options.baseName = QStringLiteral("../escaped");
  const BatchOutcome given = run();
  EXPECT_EQ(given.exitStatus, batch_exit::kUsage);
  ASSERT_EQ(given.problems.size(), 1);
  EXPECT_TRUE(given.problems[0].contains(QStringLiteral("../escaped"))) << given.problems[0].toStdString();

  options.baseName.reset();
  // From the out folder, "sub/../../stored" would reach the temporary root, so the root is also
  // checked for stray files.
  stored.write(kApp, kSection, QStringLiteral("FileName"), QStringLiteral("sub/../../stored"));
  EXPECT_EQ(run().exitStatus, batch_exit::kUsage);
  EXPECT_TRUE(pagesIn(QStringLiteral("out")).isEmpty());
  EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files), QStringList());
}

// A file whose name is not UTF-8 (written by another system) is placed, and its record names it
// exactly: readable text with U+FFFD, and its bytes beside it; the record stays valid UTF-8.
TEST_F(Batch, ANameThatIsNotUtf8IsRecordedExactly) {
  // The bytes 0xFF 0xFE cannot start a UTF-8 sequence, so the name cannot come from a QString; the
  // file is saved under a plain name and renamed with the raw bytes.
  const QByteArray name = QFile::encodeName(root.filePath(QStringLiteral("in"))) + "/\xff\xfe-photo.png";
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(qRgb(10, 200, 30));
  ASSERT_TRUE(image.save(root.filePath(QStringLiteral("in/x.png"))));
  ASSERT_EQ(::rename(QFile::encodeName(root.filePath(QStringLiteral("in/x.png"))).constData(), name.constData()), 0);
  // The folder is given rather than the file, so the name is found by listing the folder, not by
  // converting a QString.
  options.inputs = {root.filePath(QStringLiteral("in"))};
  options.pageIndex = true;
  options.format = PageFormat::Png;
  const BatchOutcome outcome = run();
  ASSERT_EQ(outcome.exitStatus, batch_exit::kOk) << outcome.problems.join(u'\n').toStdString();
  QFile record(root.filePath(QStringLiteral("out/Quiltra001.png.json")));
  ASSERT_TRUE(record.open(QIODevice::ReadOnly));
  const QByteArray json = record.readAll();
  QStringDecoder utf8(QStringDecoder::Utf8);
  // The decoded text is unused; decoding is only done so that hasError shows whether any byte of
  // the record is invalid UTF-8.
  [[maybe_unused]] const QString text = utf8(json);
  EXPECT_FALSE(utf8.hasError()) << "the record is UTF-8 throughout";
  const QJsonObject cell = QJsonDocument::fromJson(json)["cells"][0].toObject();
  // Each of the two bad bytes becomes one U+FFFD in the readable name.
  EXPECT_TRUE(cell["file"].toString().endsWith(QStringLiteral("\uFFFD\uFFFD-photo.png"))) << cell["file"].toString().toStdString();
  // fileBytes is percent-encoded, so decoding it must give back the full path bytes exactly as
  // written.
  EXPECT_EQ(QByteArray::fromPercentEncoding(cell["fileBytes"].toString().toLatin1()), name);
}

// "." and ".." name folders: every page would be a hidden file (".001.jpg").
TEST_F(Batch, ABaseNameThatNamesAFolderIsAUsageError) {
  options.inputs = pictures(2);
  for (const char* name : {".", ".."}) {
    options.baseName = QString::fromLatin1(name);
    const BatchOutcome refused = run();
    EXPECT_EQ(refused.exitStatus, batch_exit::kUsage) << name;
    // Hidden is added to the listing so that a page such as ".001.jpg" would show up.
    EXPECT_EQ(QDir(root.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden), QStringList()) << name;
  }
}

// A symbolic link at a page's name is the page's place, not a way to write somewhere else.
TEST_F(Batch, ALinkAtAPageNameIsReplacedNeverWrittenThrough) {
  root.mkpath(QStringLiteral("elsewhere"));
  const QString important = root.filePath(QStringLiteral("elsewhere/important.txt"));
  QFile target(important);
  ASSERT_TRUE(target.open(QIODevice::WriteOnly));
  target.write("keep");
  target.close();
  const QString missing = root.filePath(QStringLiteral("elsewhere/created.txt"));
  // This link dangles: QFile::exists follows links and reports false for it, yet the run must
  // treat it as a page already there.
  ASSERT_TRUE(QFile::link(missing, root.filePath(QStringLiteral("out/Quiltra001.jpg"))));
  ASSERT_TRUE(QFile::link(important, root.filePath(QStringLiteral("out/Quiltra002.jpg"))));
  options.inputs = pictures(8);

  const BatchOutcome refused = run();
  EXPECT_EQ(refused.exitStatus, batch_exit::kStopped);
  // Without overwrite the run stops, and writing through the dangling link would have created
  // created.txt.
  EXPECT_FALSE(QFile::exists(missing)) << "a link whose target is missing counts as an existing page";

  options.overwrite = true;
  // With overwrite the links themselves are replaced, so the files they pointed at are neither
  // changed nor created.
  EXPECT_EQ(run().exitStatus, batch_exit::kOk);
  ASSERT_TRUE(target.open(QIODevice::ReadOnly));
  EXPECT_EQ(target.readAll(), "keep");
  EXPECT_FALSE(QFile::exists(missing));
  for (const QString& name : {QStringLiteral("out/Quiltra001.jpg"), QStringLiteral("out/Quiltra002.jpg")}) {
    const QFileInfo written(root.filePath(name));
    EXPECT_FALSE(written.isSymLink()) << name.toStdString();
    EXPECT_EQ(QImage(written.filePath()).size(), QSize(64, 48)) << name.toStdString();
  }
  EXPECT_EQ(QDir(root.filePath(QStringLiteral("elsewhere"))).entryList(QDir::Files), QStringList{"important.txt"});
}

// ---- The command line ----

TEST(BatchCommandLine, OnlyAnExplicitBatchOptionRunsWithoutAWindow) {
  EXPECT_TRUE(asksForBatch({"pixquilt", "a.jpg", "--batch"}));
  EXPECT_FALSE(asksForBatch({"pixquilt", "a.jpg"}));
  // After "--" every argument is a file name, so "--batch" there does not ask for a batch run.
  EXPECT_FALSE(asksForBatch({"pixquilt", "--", "--batch"}));  // a file of that name
  // The first argument is the program's name and is never read as an option.
  EXPECT_FALSE(asksForBatch({"--batch"}));                     // the program's own name
}

TEST(BatchCommandLine, ReadsEveryOptionWithPathsFromTheCurrentFolder) {
  const BatchCommand command = parseBatchCommand(
      {"pixquilt", "--batch", "--size", "3000x2400", "--grid", "10x8", "--format", "BMP", "--quality", "75",
       "--out", "pages", "--name", "sheet", "--digits", "2", "--first-page", "5", "--overwrite", "--threads", "3",
       "--quiet", "a.jpg", "/abs/folder"},
      2, QStringLiteral("/data/here"));
  ASSERT_EQ(command.kind, BatchCommand::Kind::Run) << command.text.toStdString();
  const BatchOptions& o = command.options;
  EXPECT_EQ(o.pageSize, QSize(3000, 2400));
  EXPECT_EQ(o.grid, QSize(10, 8));
  EXPECT_FALSE(o.cellSize);
  EXPECT_EQ(o.format, PageFormat::Bmp);
  EXPECT_EQ(o.quality, 75);
  EXPECT_EQ(o.outFolder, "/data/here/pages");
  EXPECT_EQ(o.baseName, QStringLiteral("sheet"));
  EXPECT_EQ(o.digits, 2);
  EXPECT_EQ(o.firstPage, 5);
  EXPECT_TRUE(o.overwrite);
  EXPECT_EQ(o.threads, 3);
  EXPECT_TRUE(o.quiet);
  EXPECT_EQ(o.inputs, QStringList({"/data/here/a.jpg", "/abs/folder"}));

  // With no options the out folder is the current folder and the thread count is the number passed
  // in, here 2.
  const BatchCommand defaults = parseBatchCommand({"pixquilt", "--batch", "a.jpg"}, 2, QStringLiteral("/data/here"));
  EXPECT_EQ(defaults.options.outFolder, "/data/here");
  EXPECT_EQ(defaults.options.threads, 2);
  EXPECT_FALSE(defaults.options.overwrite);
  // quality stays unset when not given, so a format's own default can apply.
  EXPECT_FALSE(defaults.options.quality);
}

TEST(BatchCommandLine, HelpAndVersionAreAnswered) {
  EXPECT_EQ(parseBatchCommand({"pixquilt", "--batch", "--help"}, 1, "/").kind, BatchCommand::Kind::Help);
  EXPECT_TRUE(parseBatchCommand({"pixquilt", "--batch", "--help"}, 1, "/").text.contains(u"--first-page"));
  EXPECT_EQ(parseBatchCommand({"pixquilt", "--batch", "--version"}, 1, "/").kind, BatchCommand::Kind::Version);
}

// Without a current folder (it was deleted), only absolute paths can be resolved.
TEST(BatchCommandLine, RelativePathsNeedACurrentFolder) {
  // An empty current folder means relative paths cannot be resolved; the refusal names the
  // relative path and the reason.
  const BatchCommand relative = parseBatchCommand({"pixquilt", "--batch", "--out", "/abs/out", "a.jpg"}, 1, QString());
  EXPECT_EQ(relative.kind, BatchCommand::Kind::UsageError);
  EXPECT_TRUE(relative.text.contains(u"a.jpg")) << relative.text.toStdString();
  EXPECT_TRUE(relative.text.contains(u"current folder")) << relative.text.toStdString();

  const BatchCommand defaultOut = parseBatchCommand({"pixquilt", "--batch", "/abs/a.jpg"}, 1, QString());
  EXPECT_EQ(defaultOut.kind, BatchCommand::Kind::UsageError) << "the default output folder is the current one";

  const BatchCommand absolute = parseBatchCommand({"pixquilt", "--batch", "--out", "/abs/out", "/abs/a.jpg"}, 1, QString());
  ASSERT_EQ(absolute.kind, BatchCommand::Kind::Run) << absolute.text.toStdString();
  EXPECT_EQ(absolute.options.outFolder, "/abs/out");
  EXPECT_EQ(absolute.options.inputs, QStringList{"/abs/a.jpg"});
}

struct UsageCase {
  const char* name;
  std::vector<const char*> arguments;
  const char* reason;  // in the refusal
};

class BatchUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(BatchUsage, IsRefusedWithItsReason) {
  QStringList arguments{"pixquilt", "--batch"};
  // Arguments are ASCII, so Latin-1 conversion keeps them as written.
  for (const char* argument : GetParam().arguments) arguments << QString::fromLatin1(argument);
  // The current folder "/" lets "a.jpg" resolve, so only the mistake in each row causes the
  // refusal.
  const BatchCommand command = parseBatchCommand(arguments, 1, QStringLiteral("/"));
  EXPECT_EQ(command.kind, BatchCommand::Kind::UsageError);
  EXPECT_TRUE(command.text.contains(QString::fromLatin1(GetParam().reason))) << command.text.toStdString();
}

// Each row but the first names a file, so that its own mistake is the one refused.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, BatchUsage,
    ::testing::Values(UsageCase{"NoFiles", {}, "no files or folders given"},
                      UsageCase{"PageAndCellSizeTogether", {"--size", "640x480", "--cell", "320x240", "a.jpg"}, "not both"},
                      UsageCase{"SizeWithoutTheX", {"--size", "640by480", "a.jpg"}, "--size 640by480: expected"},
                      UsageCase{"GridWithNoColumns", {"--grid", "0x2", "a.jpg"}, "--grid 0x2: expected"},
                      UsageCase{"SizeBeyondTheFields", {"--size", "40000x480", "a.jpg"}, "--size 40000x480: expected"},
                      UsageCase{"QualityAboveAHundred", {"--quality", "101", "a.jpg"}, "--quality 101: expected"},
                      UsageCase{"MoreThanFiveDigits", {"--digits", "6", "a.jpg"}, "--digits 6: expected"},
                      UsageCase{"FormatNotAPageFormat", {"--format", "gif", "a.jpg"}, "--format gif: expected"},
                      UsageCase{"NoThreads", {"--threads", "0", "a.jpg"}, "--threads 0: expected"},
                      UsageCase{"EmptyBaseName", {"--name", "", "a.jpg"}, "--name: the base name is empty"},
                      UsageCase{"UnknownOption", {"--colour", "a.jpg"}, "colour"}),
    [](const auto& info) { return std::string(info.param.name); });

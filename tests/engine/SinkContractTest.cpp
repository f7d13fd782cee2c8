#include "engine/compose/PageComposer.h"
#include "engine/page/DesignedFrame.h"
#include "engine/run/CancelToken.h"
#include "engine/run/PageRun.h"
#include "engine/sinks/PageFormat.h"
#include "engine/sinks/PageIndex.h"
#include "engine/sinks/PageOutput.h"
#include "engine/sinks/PageSink.h"
#include "platform/PictureBox.h"
#include "platform/PictureSource.h"
#include "platform/VbColor.h"
#include "window/LiveFolder.h"
#include "support/FormFixture.h"
#include "support/PdfTools.h"
#include "support/ScriptedPageQuestions.h"
#include "support/TestImages.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>
#include <vector>

// Every way of writing pages held to the same promises: the names and pages of a run, a write
// that fails, the record beside each file, the end of a run, and a file already in the way.

namespace {

constexpr QSize kPage{64, 48};
constexpr QSize kCell{32, 24};
constexpr int kCells = 4;
constexpr int kQuality = 80;

QRgb colourOf(int picture) {
  static const QRgb colours[] = {0xe02020, 0x20e020, 0x2020e0, 0xe0e020, 0xe020e0, 0x20e0e0,
                                 0xf08000, 0x8000f0, 0x00f080, 0xf0f0f0, 0x808000, 0x008080};
  return colours[(picture - 1) % std::size(colours)];
}

// Shapes that fill a cell, stand in it with bands left and right, and lie in it with bands above
// and below, so each cell's recorded rectangle is its own.
QSize sizeOf(int picture) {
  static const QSize sizes[] = {{40, 30}, {20, 40}, {48, 16}};
  return sizes[(picture - 1) % std::size(sizes)];
}

QStringList entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QJsonObject readJson(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "no record at " << path.toStdString();
    return {};
  }
  return QJsonDocument::fromJson(file.readAll()).object();
}

QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeText(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QPoint centreOfCell(int cell) {
  return {kCell.width() / 2 + kCell.width() * (cell % 2), kCell.height() / 2 + kCell.height() * (cell / 2)};
}

// The questions answered from the script, with each failure's reason kept apart from its words.
class RecordingQuestions : public ScriptedPageQuestions {
 public:
  struct Failure {
    QString path, reason;
  };
  std::vector<Failure> failures;

  void saveFailed(const QString& path, const QString& reason) override {
    failures.push_back({path, reason});
    ScriptedPageQuestions::saveFailed(path, reason);
  }
};

// ---- The table every sink goes through ----

struct SinkCase {
  std::string name;
  SinkChoice choice;
};

void PrintTo(const SinkCase& row, std::ostream* os) { *os << row.name; }

std::vector<SinkCase> sinkCases() {
  struct Way {
    const char* name;
    PageFormat format;
    bool streamed;
  };
  const Way ways[] = {{"JpegWhole", PageFormat::Jpeg, false}, {"JpegStreamed", PageFormat::Jpeg, true},
                      {"Bmp", PageFormat::Bmp, false},        {"Png", PageFormat::Png, false},
                      {"WebP", PageFormat::WebP, false},      {"Tiff", PageFormat::Tiff, false},
                      {"Pdf", PageFormat::Pdf, false}};
  std::vector<SinkCase> cases;
  for (const Way& way : ways)
    for (const bool indexed : {true, false})
      cases.push_back({std::string(way.name) + (indexed ? "_Indexed" : "_Plain"), {way.format, way.streamed, indexed}});
  return cases;
}

// A real canvas of 2 × 2 cells of 32 × 24 pixels, composed from picture files made for the test
// and written into a folder of its own, page numbers starting at 9.
class SinkContract : public ::testing::TestWithParam<SinkCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    ASSERT_TRUE(root.mkpath("in") && root.mkpath("out") && root.mkpath("other"));
    canvas.move(0, 0, kPage.width(), kPage.height());
    canvas.clearPicture();
    frame = designedFrame(PageDesign{}, kPage, 2, 2, kCell);
    composer.lay(frame, PageDesign{});
    freshOutput({folderOf("out"), QStringLiteral("base"), 3, false});
    // Another folder chosen after a failure cannot help pages written only at the end.
    ASSERT_EQ(output->sink().gathers(), gathers());
  }

  // A sink of the row's kind with nothing gathered yet, writing as named.
  void freshOutput(const PageNaming& naming) {
    run.reset();
    output.emplace(questions);
    output->files().naming() = naming;
    output->choose(choice());
  }

  const SinkChoice& choice() const { return GetParam().choice; }
  bool gathers() const { return choice().format == PageFormat::Pdf; }
  QString extension() const { return pageFormatExtension(choice().format); }
  QString folderOf(const QString& name) const { return root.filePath(name) + u'/'; }
  QString outPath(const QString& name) const { return root.filePath("out/" + name); }

  // Pictures 1..n, each of one colour.
  QStringList pictures(int n) {
    QStringList paths;
    for (int i = 1; i <= n; ++i) {
      QImage image(sizeOf(i), QImage::Format_RGB32);
      image.fill(colourOf(i));
      paths << root.filePath(QStringLiteral("in/p%1.png").arg(i, 2, 10, QLatin1Char('0')));
      EXPECT_TRUE(image.save(paths.last()));
    }
    return paths;
  }

  // The names of the files a run of pages first..last writes, their records beside them when
  // the index is on.
  QStringList namesOfPages(int first, int last) const {
    QStringList names;
    const auto padded = [](int page) { return QStringLiteral("%1").arg(page, 3, 10, QLatin1Char('0')); };
    if (gathers())
      names << QStringLiteral("base%1-%2.pdf").arg(padded(first), padded(last));
    else
      for (int page = first; page <= last; ++page) names << QStringLiteral("base") + padded(page) + extension();
    if (choice().indexed)
      for (const QString& name : QStringList(names)) names << pageIndexPath(name);
    names.sort();
    return names;
  }

  // Page `page` (from 1) of the file as it decodes: a PDF page of pixels without a DPI is at 96.
  QImage pageImage(const QString& path, int page) const {
    if (gathers()) return renderPdfPage(path, page, 96).convertToFormat(QImage::Format_RGB32);
    return QImage(path).convertToFormat(QImage::Format_RGB32);
  }

  PageRun& newRun() {
    run = std::make_unique<PageRun>(composer, *output, questions, cancel, PageRun::Settings{kCells, 9, true, kQuality});
    return *run;
  }

  // One page of the given pictures, each finished band of rows handed to the sink as a run
  // hands it, then written; a sink that gathers is ended so that its file is written too.
  SinkResult writePage(const QStringList& paths, std::int16_t number) {
    canvas.clearPicture();
    composer.forgetCells();
    for (int cell = 0; cell < paths.size(); ++cell) {
      EXPECT_TRUE(composer.place(paths[cell], cell, number).placed);
      const int finished = cell + 1 < kCells ? page_geometry::cellRect(frame, cell + 1).top() : kPage.height();
      output->sink().rowsFinished(canvas, finished, kQuality, 0);
    }
    SinkResult result = output->page(FullPage{canvas, number, composer.filledCells(kCells), kQuality, 0, {}, {}});
    if (output->sink().gathers() && result.outcome == SaveOutcome::Written) result = output->end();
    return result;
  }

  // The cells the record lists for each page, as (cell, file) pairs, by page number.
  using ListedCells = std::map<int, std::vector<std::pair<int, QString>>>;
  ListedCells recordedCells(const QStringList& written) const {
    ListedCells pages;
    const auto cellsOf = [](const QJsonArray& cells) {
      std::vector<std::pair<int, QString>> listed;
      for (const QJsonValue& cell : cells) listed.push_back({cell["cell"].toInt(), cell["file"].toString()});
      return listed;
    };
    for (const QString& name : written) {
      if (!name.endsWith(".json")) continue;
      const QJsonObject record = readJson(outPath(name));
      const QString described = name.chopped(5);
      if (gathers()) {
        EXPECT_EQ(record["file"].toString(), described);
        for (const QJsonValue& page : record["pages"].toArray()) pages[page["page"].toInt()] = cellsOf(page["cells"].toArray());
      } else {
        EXPECT_EQ(record["page"].toString(), described);
        pages[described.mid(4, 3).toInt()] = cellsOf(record["cells"].toArray());
      }
    }
    return pages;
  }

  QTemporaryDir temp;
  QDir root{temp.path()};
  RecordingQuestions questions;
  PictureBox canvas{QStringLiteral("PicThumDest"), rgbFromVbColor(vb_colors::Black)};
  PictureBox origin{QStringLiteral("PicOrigin"), kFittingBackground, /*autoSize=*/true};
  PictureBox scratch{QStringLiteral("PicThumSrc"), rgbFromVbColor(vb_colors::Black)};
  DirectPictureSource source;
  PageComposer composer{canvas, origin, scratch, source};
  page_geometry::PageFrame frame;
  std::optional<PageOutput> output;
  CancelToken cancel;
  std::unique_ptr<PageRun> run;
};

// Ten pictures make two full pages and a third holding two: a file for each page named after its
// number, or one PDF named after the first and last; every page the canvas's size, each cell
// showing its picture, and the cells the last page did not fill empty rather than left over.
TEST_P(SinkContract, FullPagesAndAPartlyFilledOneGiveTheNamedPages) {
  const QStringList paths = pictures(10);
  PageRun& pages = newRun();
  ASSERT_EQ(pages.place(paths), PageRun::Ended::AllPlaced);
  EXPECT_EQ(pages.pageNumber(), 11);
  EXPECT_EQ(pages.cellCount(), 2);
  EXPECT_EQ(pages.savePartialPage(), SaveOutcome::Written);
  EXPECT_EQ(pages.end(), SaveOutcome::Written);

  EXPECT_EQ(entries(root.filePath("out")), namesOfPages(9, 11));
  EXPECT_TRUE(questions.messages.isEmpty()) << questions.messages.join(u'\n').toStdString();
  EXPECT_TRUE(questions.replaceAsked.isEmpty());
  if (gathers()) {
    const PdfInfo info = readPdfInfo(outPath("base009-011.pdf"));
    ASSERT_EQ(info.error, QString());
    EXPECT_EQ(info.pages, 3);
  }
  for (int page = 0; page < 3; ++page) {
    SCOPED_TRACE(page + 9);
    const QString file = gathers() ? outPath("base009-011.pdf") : outPath(QStringLiteral("base%1").arg(page + 9, 3, 10, QLatin1Char('0')) + extension());
    const QImage image = pageImage(file, gathers() ? page + 1 : 1);
    ASSERT_EQ(image.size(), kPage);
    for (int cell = 0; cell < kCells; ++cell) {
      const int picture = page * kCells + cell + 1;
      const QRgb expected = picture <= 10 ? colourOf(picture) : qRgb(0, 0, 0);
      EXPECT_TRUE(nearColour(image.pixel(centreOfCell(cell)), expected, 40))
          << "cell " << cell << " shows " << std::hex << image.pixel(centreOfCell(cell)) << " for " << expected;
    }
  }
}

// With the index on, each file has a record listing exactly the files placed on each of its
// pages (one record for a PDF, an entry per page); with it off, no record at all.
TEST_P(SinkContract, TheRecordOfEachFileListsTheCellsOfItsPages) {
  const QStringList paths = pictures(10);
  PageRun& pages = newRun();
  ASSERT_EQ(pages.place(paths), PageRun::Ended::AllPlaced);
  ASSERT_EQ(pages.savePartialPage(), SaveOutcome::Written);
  ASSERT_EQ(pages.end(), SaveOutcome::Written);

  const QStringList written = entries(root.filePath("out"));
  if (!choice().indexed) {
    EXPECT_EQ(written.filter(".json"), QStringList());
    return;
  }
  EXPECT_EQ(written.filter(".json").size(), gathers() ? 1 : 3);
  ListedCells expected;
  for (int picture = 1; picture <= 10; ++picture)
    expected[9 + (picture - 1) / kCells].push_back({(picture - 1) % kCells, paths[picture - 1]});
  EXPECT_EQ(recordedCells(written), expected);

  // Each rectangle is where its picture shows on the page, inside its own cell.
  const QString first = gathers() ? outPath("base009-011.pdf") : outPath("base009" + extension());
  const QJsonObject record = readJson(pageIndexPath(first));
  const QJsonArray cells = gathers() ? record["pages"].toArray().at(0).toObject()["cells"].toArray() : record["cells"].toArray();
  const QImage image = pageImage(first, 1);
  for (const QJsonValue& cell : cells) {
    const int index = cell["cell"].toInt();
    const QRect rect(cell["rect"]["x"].toInt(), cell["rect"]["y"].toInt(), cell["rect"]["width"].toInt(), cell["rect"]["height"].toInt());
    SCOPED_TRACE(index);
    EXPECT_TRUE(page_geometry::cellRect(frame, index).contains(rect));
    EXPECT_EQ(QSize(cell["size"]["width"].toInt(), cell["size"]["height"].toInt()), sizeOf(index + 1));
    EXPECT_TRUE(nearColour(image.pixel(rect.center()), colourOf(index + 1), 40));
  }
}

// Nothing half-written stays behind a write that failed: the reason is given, the folder holds
// what it held before, and no record is written for a page that is not there. A PDF's pages wait
// beside it from the first, so a folder that cannot be written fails the page itself; a PDF that
// cannot be written keeps its pages there for the next try. Given another folder to try, the page
// (the PDF) goes there.
TEST_P(SinkContract, AFailedWriteLeavesNothingBehindAndAnotherFolderTakesThePage) {
  const QStringList paths = pictures(4);
  const QString name = gathers() ? QStringLiteral("base009-009.pdf") : "base009" + extension();
  ASSERT_TRUE(writeText(root.filePath("blocked"), "a file where the folder should be"));
  const auto listed = [&](const QString& name) {
    QStringList names{name};
    if (choice().indexed) names << pageIndexPath(name);
    return names;
  };

  {
    SCOPED_TRACE("a file stands where the folder should be");
    freshOutput({folderOf("blocked"), QStringLiteral("base"), 3, false});
    const SinkResult result = writePage(paths, 9);
    EXPECT_EQ(result.outcome, SaveOutcome::Failed);
    EXPECT_TRUE(result.written.isEmpty());
    ASSERT_EQ(questions.failures.size(), 1u);
    EXPECT_EQ(questions.failures[0].path, root.filePath("blocked/" + name));
    EXPECT_FALSE(questions.failures[0].reason.isEmpty());
    EXPECT_EQ(entries(root.path()), QStringList({"blocked", "in", "other", "out"}));
    EXPECT_EQ(bytesOf(root.filePath("blocked")), QByteArray("a file where the folder should be"));
    if (gathers()) {
      output->files().naming().folder = folderOf("out");
      EXPECT_EQ(output->end().outcome, SaveOutcome::Written);
      EXPECT_EQ(entries(root.filePath("out")), QStringList()) << "the page that failed was not kept";
    }
  }
  {
    SCOPED_TRACE("a folder has the page's name");
    questions.failures.clear();
    freshOutput({folderOf("out"), QStringLiteral("base"), 3, true});
    ASSERT_TRUE(root.mkpath("out/" + name));
    const SinkResult result = writePage(paths, 9);
    EXPECT_EQ(result.outcome, SaveOutcome::Failed);
    ASSERT_EQ(questions.failures.size(), 1u);
    EXPECT_EQ(questions.failures[0].path, outPath(name));
    EXPECT_FALSE(questions.failures[0].reason.isEmpty());
    QStringList left{name};
    if (gathers()) left.prepend(".base.pdf-pages");  // its pages, for the next try
    EXPECT_EQ(entries(root.filePath("out")), left) << "no temporary and no record left";
    EXPECT_EQ(entries(outPath(name)), QStringList());
  }
  {
    SCOPED_TRACE("another folder is given");
    questions.failures.clear();
    // A PDF's pages wait in its folder: what fails there is the PDF, its name taken by a folder
    // (left by the case above), which overwriting does not replace.
    freshOutput({folderOf(gathers() ? "out" : "blocked"), QStringLiteral("base"), 3, gathers()});
    questions.folders = {root.filePath("other")};
    QStringList foldersShown;
    output->files().onFolderChanged = [&](const QString& folder) { foldersShown << folder; };
    const SinkResult result = writePage(paths, 9);
    EXPECT_EQ(result.outcome, SaveOutcome::Written);
    EXPECT_EQ(questions.failures.size(), 1u);
    EXPECT_EQ(foldersShown, QStringList{folderOf("other")});
    EXPECT_EQ(output->files().naming().folder, folderOf("other"));
    EXPECT_EQ(entries(root.filePath("other")), listed(name));
    ASSERT_EQ(result.written.size(), 1);
    EXPECT_EQ(result.written[0].path, root.filePath("other/" + name));
    EXPECT_EQ(pageImage(root.filePath("other/" + name), 1).size(), kPage);
  }
}

// Per-page sinks write each page as it comes and have nothing left for the end; a PDF writes
// nothing but its pages, waiting hidden beside it, until the run ends, then one file of its pages,
// and nothing more on a second end. Its next pages make a PDF of their own.
TEST_P(SinkContract, TheEndWritesWhatWasGatheredOnce) {
  const QStringList paths = pictures(12);
  PageRun& pages = newRun();
  ASSERT_EQ(pages.place(paths.mid(0, 8)), PageRun::Ended::AllPlaced);
  EXPECT_EQ(entries(root.filePath("out")), gathers() ? QStringList{".base.pdf-pages"} : namesOfPages(9, 10));
  if (gathers()) {
    EXPECT_EQ(entries(outPath(".base.pdf-pages")).size(), 2);
  }

  EXPECT_EQ(pages.end(), SaveOutcome::Written);
  const QStringList afterEnd = entries(root.filePath("out"));
  EXPECT_EQ(afterEnd, namesOfPages(9, 10));
  const QString first = gathers() ? outPath("base009-010.pdf") : outPath("base010" + extension());
  const QByteArray firstBytes = bytesOf(first);
  if (gathers()) {
    EXPECT_EQ(readPdfInfo(first).pages, 2);
  }

  EXPECT_EQ(pages.end(), SaveOutcome::Written);
  EXPECT_EQ(entries(root.filePath("out")), afterEnd);
  EXPECT_EQ(bytesOf(first), firstBytes);
  EXPECT_TRUE(questions.replaceAsked.isEmpty()) << "nothing was written again";

  ASSERT_EQ(pages.place(paths.mid(8)), PageRun::Ended::AllPlaced);
  EXPECT_EQ(pages.end(), SaveOutcome::Written);
  QStringList all = afterEnd + namesOfPages(11, 11);
  all.sort();
  EXPECT_EQ(entries(root.filePath("out")), all);
  if (gathers()) {
    EXPECT_EQ(readPdfInfo(outPath("base011-011.pdf")).pages, 1);
    EXPECT_EQ(readPdfInfo(first).pages, 2);
  }
}

// A run killed before its end (no end() is called, its sink is simply gone) loses no page handed
// over: a watch started again carries on with the pages the PDF gathered and writes the file a run
// never killed would have; a drop writes them at once. Per-page sinks wrote each page already.
TEST_P(SinkContract, ARunKilledBeforeItsEndLosesNoPageHandedOver) {
  const QStringList paths = pictures(10);
  {
    SCOPED_TRACE("a watch started again");
    ASSERT_EQ(newRun().place(paths.mid(0, 8), PageRun::Feed::Watch), PageRun::Ended::AllPlaced);
    freshOutput(PageNaming(output->files().naming()));
    const LeftOverPages found = output->takeUpLeftOver(LeftOver::CarryOn);
    EXPECT_EQ(found.found, gathers() ? QList<std::int16_t>({9, 10}) : QList<std::int16_t>());
    EXPECT_EQ(found.carriedOn, found.found);
    EXPECT_TRUE(found.result.written.isEmpty());
    PageRun& next = *(run = std::make_unique<PageRun>(composer, *output, questions, cancel, PageRun::Settings{kCells, 11, true, kQuality}));
    ASSERT_EQ(next.place(paths.mid(8), PageRun::Feed::Watch), PageRun::Ended::AllPlaced);
    ASSERT_EQ(next.savePartialPage(), SaveOutcome::Written);
    ASSERT_EQ(next.end(), SaveOutcome::Written);
    EXPECT_EQ(entries(root.filePath("out")), namesOfPages(9, 11));
    if (gathers()) {
      EXPECT_EQ(readPdfInfo(outPath("base009-011.pdf")).pages, 3);
    }
    ListedCells expected;
    for (int picture = 1; picture <= 10; ++picture)
      expected[9 + (picture - 1) / kCells].push_back({(picture - 1) % kCells, paths[picture - 1]});
    if (choice().indexed) {
      EXPECT_EQ(recordedCells(entries(root.filePath("out"))), expected);
    }
  }
  {
    SCOPED_TRACE("a drop");
    freshOutput({folderOf("other"), QStringLiteral("base"), 3, false});
    ASSERT_EQ(newRun().place(paths.mid(0, 8)), PageRun::Ended::AllPlaced);
    freshOutput(PageNaming(output->files().naming()));
    const LeftOverPages found = output->takeUpLeftOver(LeftOver::WriteNow);
    EXPECT_EQ(found.found, gathers() ? QList<std::int16_t>({9, 10}) : QList<std::int16_t>());
    EXPECT_EQ(found.result.written.size(), gathers() ? 1 : 0);
    EXPECT_EQ(entries(root.filePath("other")), namesOfPages(9, 10));
  }
  EXPECT_TRUE(questions.messages.isEmpty()) << questions.messages.join(u'\n').toStdString();
}

// A file of the page's name is replaced only when the user says so or overwriting is on; declined,
// it stays as it was and no record is written for the page.
TEST_P(SinkContract, AnExistingFileIsReplacedOnlyWhenAllowed) {
  struct Case {
    const char* name;
    bool overwrite;
    bool replace;
    SaveOutcome outcome;
    bool asked;
  };
  const Case cases[] = {
      {"OverwriteOffDeclined", false, false, SaveOutcome::OverwriteDeclined, true},
      {"OverwriteOffAccepted", false, true, SaveOutcome::Written, true},
      {"OverwriteOn", true, false, SaveOutcome::Written, false},
  };
  const QStringList paths = pictures(4);
  const QString name = gathers() ? QStringLiteral("base009-009.pdf") : "base009" + extension();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(root.mkpath(c.name));
    const QString path = root.filePath(QString::fromLatin1(c.name) + u'/' + name);
    ASSERT_TRUE(writeText(path, "made before"));
    freshOutput({folderOf(c.name), QStringLiteral("base"), 3, c.overwrite});
    questions.replace = c.replace;
    questions.replaceAsked.clear();

    const SinkResult result = writePage(paths, 9);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(questions.replaceAsked, c.asked ? QStringList{path} : QStringList());
    if (c.outcome == SaveOutcome::OverwriteDeclined) {
      EXPECT_EQ(bytesOf(path), QByteArray("made before"));
      EXPECT_EQ(entries(root.filePath(c.name)), QStringList{name});
    } else {
      EXPECT_EQ(pageImage(path, 1).size(), kPage);
      EXPECT_EQ(QFile::exists(pageIndexPath(path)), choice().indexed);
    }
  }
  EXPECT_TRUE(questions.failures.empty());
}

INSTANTIATE_TEST_SUITE_P(Sinks, SinkContract, ::testing::ValuesIn(sinkCases()),
                         [](const auto& info) { return info.param.name; });

// ---- The PDF of the window's drops and watches ----

enum class Ending { DropEnds, CancelPressed, WindowClosed, WatchStopped };

struct WindowPdfCase {
  const char* name;
  Ending ending;
  bool indexed;
  int firstPages;  // pages 1..firstPages are in the PDF
};

void PrintTo(const WindowPdfCase& row, std::ostream* os) { *os << row.name; }

// Pages of 2 × 2 cells of 32 × 24 pixels saved as a PDF, the pictures in a folder of their own.
class WindowPdf : public FormFixture, public ::testing::WithParamInterface<WindowPdfCase> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    ASSERT_TRUE(root.mkpath("in") && root.mkpath("made") && root.mkpath("watched"));
    store("SizeX", "64");
    store("SizeY", "48");
    store("ThWidth", "32");
    store("ThHeight", "24");
    store("FileName", "base");
    load();
    ASSERT_EQ(form->cellsPerPage(), kCells);
    form->chooseAutoSaveFormat(PageFormat::Pdf);
    DropOptions options;
    options.pageIndex = GetParam().indexed;
    form->setDropOptions(options);
    QObject::connect(&form->events, &WindowEvents::placed, &form->events, [this](const QString&) {
      ++placed;
      if (onPlaced) onPlaced(placed);
    });
  }

  QStringList pictures(const char* folder, int n) {
    QStringList paths;
    for (int i = 1; i <= n; ++i) {
      QImage image(sizeOf(i), QImage::Format_RGB32);
      image.fill(colourOf(i));
      paths << root.filePath(QStringLiteral("%1/p%2.png").arg(QLatin1String(folder)).arg(i, 2, 10, QLatin1Char('0')));
      EXPECT_TRUE(image.save(paths.last()));
    }
    return paths;
  }
  // Where a watch of the window keeps its page: in the test's folder, never the user's.
  QString keptPagePath() const { return root.filePath("kept/page.json"); }
  QStringList pagesIn(const char* folder) const {
    return QDir(root.filePath(folder)).entryList({"base*"}, QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
  }

  QDir root{temp.path()};
  int placed = 0;
  std::function<void(int)> onPlaced;
};

// However the drop ends, its PDF is written then, and only then: while the drop runs nothing is
// written; after CANCEL and after the window is closed the pages done so far are in it. During a
// watch the PDF waits for the watch to stop, however many pages fill meanwhile.
TEST_P(WindowPdf, IsWrittenOnceWhenTheDropOrTheWatchEnds) {
  const WindowPdfCase& c = GetParam();
  const char* folder = c.ending == Ending::WatchStopped ? "watched" : "in";
  QStringList listedDuringTheRun{"not looked at"};
  QStringList paths;
  if (c.ending == Ending::WatchStopped) {
    LiveFolder live{*form, {10, 50}, keptPagePath()};
    ASSERT_TRUE(live.start(root.filePath("watched")));
    for (const QString& made : pictures("made", 6)) {
      paths << root.filePath("watched/" + QFileInfo(made).fileName());
      ASSERT_TRUE(QFile::rename(made, paths.last()));
    }
    ASSERT_TRUE(waitFor([&] { return placed == 6 && !form->busy(); }));
    listedDuringTheRun = pagesIn(folder);
    live.stop();
    EXPECT_EQ(form->cellCount(), 2) << "the page being built stays on the canvas";
  } else {
    paths = pictures("in", 10);
    onPlaced = [&](int count) {
      // The first page is full and gathered: still nothing on disk.
      if (count == 5) listedDuringTheRun = pagesIn(folder);
      if (count != 6) return;
      if (c.ending == Ending::CancelPressed) ui.atEventPoint(1, [this] { form->btnCancel.click(); });
      if (c.ending == Ending::WindowClosed) ui.atEventPoint(1, [this] { form->Form_Unload(); });
    };
    // The drop that runs to its end saves its partly filled last page; after CANCEL it is not.
    ui.answer({c.ending == Ending::DropEnds});
    form->Image2_OLEDragDrop(paths, true);
    if (c.ending == Ending::DropEnds) {
      ASSERT_EQ(ui.questions().size(), 1u);
      EXPECT_EQ(ui.questions()[0].question, Question::SavePartialPage);
    }
  }
  EXPECT_EQ(listedDuringTheRun, QStringList());

  const QString name = QStringLiteral("base001-%1.pdf").arg(c.firstPages, 3, 10, QLatin1Char('0'));
  QStringList expected{name};
  if (c.indexed) expected << pageIndexPath(name);
  EXPECT_EQ(pagesIn(folder), expected);
  const QString pdf = root.filePath(QString::fromLatin1(folder) + u'/' + name);
  EXPECT_EQ(readPdfInfo(pdf).pages, c.firstPages);
  EXPECT_TRUE(ui.messages().empty()) << ui.messages()[0].text.toStdString();

  if (!c.indexed) return;
  const QJsonObject record = readJson(pageIndexPath(pdf));
  EXPECT_EQ(record["file"].toString(), name);
  const QJsonArray pages = record["pages"].toArray();
  ASSERT_EQ(pages.size(), c.firstPages);
  for (int page = 0; page < c.firstPages; ++page) {
    EXPECT_EQ(pages[page]["page"].toInt(), page + 1);
    const QJsonArray cells = pages[page]["cells"].toArray();
    const int count = std::min(kCells, 10 - page * kCells);
    ASSERT_EQ(cells.size(), count);
    for (int cell = 0; cell < count; ++cell) EXPECT_EQ(cells[cell]["file"].toString(), paths[page * kCells + cell]);
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, WindowPdf,
                         ::testing::Values(WindowPdfCase{"DropEnds_Indexed", Ending::DropEnds, true, 3},
                                           WindowPdfCase{"DropEnds_Plain", Ending::DropEnds, false, 3},
                                           WindowPdfCase{"CancelPressed_Indexed", Ending::CancelPressed, true, 1},
                                           WindowPdfCase{"CancelPressed_Plain", Ending::CancelPressed, false, 1},
                                           WindowPdfCase{"WindowClosed_Indexed", Ending::WindowClosed, true, 1},
                                           WindowPdfCase{"WindowClosed_Plain", Ending::WindowClosed, false, 1},
                                           WindowPdfCase{"WatchStopped_Indexed", Ending::WatchStopped, true, 1},
                                           WindowPdfCase{"WatchStopped_Plain", Ending::WatchStopped, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

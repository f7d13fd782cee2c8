#include "batch/BatchOptions.h"
#include "batch/BatchRun.h"
#include "engine/compose/PageComposer.h"
#include "engine/options/OptionSchema.h"
#include "engine/page/DesignedFrame.h"
#include "engine/run/CancelToken.h"
#include "engine/run/PageRun.h"
#include "engine/sinks/PageIndex.h"
#include "engine/sinks/PageOutput.h"
#include "platform/PictureBox.h"
#include "platform/PictureSource.h"
#include "platform/SettingsStore.h"
#include "platform/VbColor.h"
#include "window/Form1.h"
#include "window/LiveFolder.h"
#include "window/WindowTexts.h"
#include "support/FakeUiServices.h"
#include "support/PdfTools.h"
#include "support/QtPrinters.h"
#include "support/ScriptedPageQuestions.h"
#include "support/TestImages.h"
#include "support/VideoFiles.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <memory>
#include <ostream>
#include <span>
#include <utility>
#include <vector>

// Where the features meet: a drop and a watched folder, each page format, the page index on and
// off, in the window and in a run without a window. Every run is held to one reference made by
// the page engine alone from the same pictures and settings: the same cells on the same pages,
// {n} numbering every picture of the drop or the watch in turn, one PDF per drop or watch.

namespace {

constexpr int kPictures = 8;  // two full pages of 2 × 2 cells
constexpr QSize kPage{128, 96};
constexpr QSize kCell{64, 48};
constexpr int kCells = 4;

QRgb colourOf(int picture) {
  static const QRgb colours[] = {0xe02020, 0x20e020, 0x2020e0, 0xe0e020, 0xe020e0, 0x20e0e0, 0xf08000, 0x8000f0};
  return colours[(picture - 1) % std::size(colours)];
}

QSize sizeOf(int picture) {
  static const QSize sizes[] = {{80, 40}, {30, 60}, {64, 24}, {50, 50}};
  return sizes[(picture - 1) % std::size(sizes)];
}

QString pictureName(int picture) { return QStringLiteral("p%1.png").arg(picture); }

// What a record says of one cell, the source file by its name (the front ends read the same
// pictures from different folders).
struct CellRecord {
  int cell = 0;
  QString file;
  QSize size;
  QRect rect;
  double time = -1;  // a video's frame: its time
  bool operator==(const CellRecord&) const = default;
};
void PrintTo(const CellRecord& c, std::ostream* os) {
  *os << "{cell " << c.cell << ", " << c.file.toStdString() << ", " << c.size.width() << "x" << c.size.height() << ", rect "
      << c.rect.x() << "," << c.rect.y() << " " << c.rect.width() << "x" << c.rect.height() << ", time " << c.time << "}";
}
using Records = std::map<int, std::vector<CellRecord>>;  // by page number

QJsonObject readJson(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "no record at " << path.toStdString();
    return {};
  }
  return QJsonDocument::fromJson(file.readAll()).object();
}

std::vector<CellRecord> cellsOf(const QJsonArray& cells) {
  std::vector<CellRecord> listed;
  for (const QJsonValue& cell : cells)
    listed.push_back({cell["cell"].toInt(), QFileInfo(cell["file"].toString()).fileName(),
                      QSize(cell["size"]["width"].toInt(), cell["size"]["height"].toInt()),
                      QRect(cell["rect"]["x"].toInt(), cell["rect"]["y"].toInt(), cell["rect"]["width"].toInt(),
                            cell["rect"]["height"].toInt()),
                      cell["time"].toDouble(-1)});
  return listed;
}

// Every record among the files, each page's cells under its number; a file of one page is named
// base<number>.<extension>.
Records readRecords(const QString& folder, const QStringList& files) {
  Records records;
  for (const QString& name : files) {
    if (!name.endsWith(u".json")) continue;
    const QJsonObject record = readJson(QDir(folder).filePath(name));
    if (record.contains(u"pages"))
      for (const QJsonValue& page : record["pages"].toArray()) records[page["page"].toInt()] = cellsOf(page["cells"].toArray());
    else
      records[QStringView(name).mid(4, 3).toInt()] = cellsOf(record["cells"].toArray());
  }
  return records;
}

// How many pixels of the area differ clearly in brightness: a digit of a caption against
// another, not the blur of a lossy encoding.
int clearlyDifferent(const QImage& a, const QImage& b, const QRect& area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 96) ++count;
  return count;
}
constexpr int kSameCaption = 3;       // at most this many for the same number
constexpr int kDistinctCaptions = 12;  // at least this many between two numbers

// The picture of each page of a PDF as poppler's pdfimages takes it out, unchanged: rendering the
// page would resample it by a fraction of a pixel, enough to blur a digit of a caption.
QList<QImage> pdfPageImages(const QString& pdf) {
  QTemporaryDir images;
  QProcess process;
  process.start(QStringLiteral("pdfimages"), {QStringLiteral("-j"), pdf, images.filePath(QStringLiteral("page"))});
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    ADD_FAILURE() << "pdfimages failed (is poppler-utils installed?): " << process.errorString().toStdString();
    return {};
  }
  QList<QImage> pages;
  for (const QString& name : QDir(images.path()).entryList(QDir::Files, QDir::Name))
    pages << QImage(images.filePath(name)).convertToFormat(QImage::Format_RGB32);
  return pages;
}

QStringList filesIn(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral("base*")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Pages of 2 × 2 cells of 64 × 48 pixels with "{n}" under each picture, in a colour of its own
// in a band of two lines, on a background no picture has, stored as the user's settings, which the window and a run without a window read
// alike. The pictures are made in a folder of their own and copied or moved from there.
class FrontEnds : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    for (const char* folder : {"made", "in", "watched", "out", "reference"}) ASSERT_TRUE(root.mkpath(folder));
    store("SizeX", "128");
    store("SizeY", "96");
    store("Tate", "2");
    store("Yoko", "2");
    store("ThWidth", "64");
    store("ThHeight", "48");
    store("FileName", "base");
    store("Ketasu", "3");
    store("Caption", "{n}");
    // 14 pixels, given in points at the resolution the pages store.
    store("CaptionSize", "3.36pt");
    store("Dpi", "300");
    store("CaptionLines", "2");
    store("TextColor", "#ffd700");
    store("Background", "#203040");
    for (int i = 1; i <= kPictures; ++i) {
      QImage image(sizeOf(i), QImage::Format_RGB32);
      image.fill(colourOf(i));
      ASSERT_TRUE(image.save(made(i)));
      inputs << pictureName(i);
    }
  }

  void store(const char* key, const QString& text) {
    settings.write(QString::fromLatin1(kSettingsApp), QString::fromLatin1(kSettingsSection), QString::fromLatin1(key), text);
  }
  // The stored format: JPG by its option button, the others beyond the buttons.
  void storeFormat(PageFormat format, bool indexed) {
    store("SaveMode", "0");
    store("SaveFormat", format == PageFormat::Jpeg ? QString() : pageFormatKey(format));
    store("Index", indexed ? "1" : "0");
  }

  QString made(int picture) const { return made(pictureName(picture)); }
  QString made(const QString& name) const { return root.filePath("made/" + name); }
  // Where a watch of the window keeps its page: in the test's folder, never the user's.
  QString keptPagePath() const { return root.filePath("kept/page.json"); }
  QString folder(const char* name) const { return root.filePath(QString::fromLatin1(name)); }

  QStringList copiedInto(const char* name) const {
    QStringList paths;
    for (const QString& input : inputs) {
      paths << QDir(folder(name)).filePath(input);
      EXPECT_TRUE(QFile::copy(made(input), paths.last()));
    }
    return paths;
  }
  // The pictures arrive one after another, each renamed into the folder whole.
  void moveInto(const QString& watched) const {
    for (const QString& input : inputs) EXPECT_TRUE(QFile::rename(made(input), QDir(watched).filePath(input)));
  }

  // The window's logic over the stored settings.
  void startWindow() {
    form = std::make_unique<Form1>(ui, settings, direct);
    form->Form_Load();
    QObject::connect(&form->events, &WindowEvents::placed, &form->events, [this](const QString&) { ++placed; });
  }

  // The pages the page engine alone makes of the pictures in a drop, lossless, with their record:
  // what every front end must show, each caption with the number the picture has in the drop.
  void makeReference() {
    PageOptions options;
    loadOptions(settings, options);
    PictureBox canvas{QStringLiteral("PicThumDest"), options.design.background.rgb()};
    PictureBox origin{QStringLiteral("PicOrigin"), kFittingBackground, /*autoSize=*/true};
    PictureBox scratch{QStringLiteral("PicThumSrc"), rgbFromVbColor(vb_colors::Black)};
    canvas.move(0, 0, kPage.width(), kPage.height());
    canvas.clearPicture();
    DirectPictureSource source;
    PageComposer composer(canvas, origin, scratch, source);
    frame = designedFrame(options.design, kPage, 2, 2, kCell);
    composer.lay(frame, options.design);
    ScriptedPageQuestions questions;
    CancelToken cancel;
    PageOutput output(questions);
    output.files().naming() = {folder("reference") + u'/', QStringLiteral("base"), 3, false};
    output.choose({PageFormat::Png, false, true});
    PageRun run(composer, output, questions, cancel, {kCells, 1, true, 90});
    QStringList paths;
    for (const QString& input : inputs) paths << made(input);
    ASSERT_EQ(run.place(paths), PageRun::Ended::AllPlaced);
    ASSERT_EQ(run.end(), SaveOutcome::Written);
    for (int page = 1; page <= 2; ++page) {
      referencePages << QImage(QDir(folder("reference")).filePath(QStringLiteral("base00%1.png").arg(page)))
                            .convertToFormat(QImage::Format_RGB32);
      ASSERT_EQ(referencePages.last().size(), kPage);
    }
    referenceRecords = readRecords(folder("reference"), filesIn(folder("reference")));
    ASSERT_EQ(referenceRecords.size(), 2u);
    // The reference itself numbers on: the same cell of the two pages shows two numbers.
    for (int cell = 0; cell < kCells; ++cell)
      ASSERT_GE(clearlyDifferent(referencePages[0], referencePages[1], page_geometry::captionRect(frame, cell)), kDistinctCaptions)
          << "cell " << cell;
  }

  // Each page shows what the reference's page shows: each picture in its cell, and under it the
  // caption with its number in the drop or the watch.
  void expectPagesAsTheReference(const QList<QImage>& pages) {
    ASSERT_EQ(pages.size(), 2);
    for (int page = 0; page < 2; ++page) {
      ASSERT_EQ(pages[page].size(), kPage) << "page " << page + 1;
      for (int cell = 0; cell < kCells; ++cell) {
        SCOPED_TRACE(testing::Message() << "page " << page + 1 << ", cell " << cell);
        const QPoint centre = page_geometry::pictureRect(frame, cell).center();
        EXPECT_TRUE(nearColour(pages[page].pixel(centre), referencePages[page].pixel(centre), 40));
        EXPECT_LE(clearlyDifferent(pages[page], referencePages[page], page_geometry::captionRect(frame, cell)), kSameCaption)
            << "the caption shows another number than picture " << page * kCells + cell + 1 << " has";
      }
    }
  }

  QTemporaryDir temp;
  QDir root{temp.path()};
  QStringList inputs;  // the names of the files dropped or watched, in order
  MemorySettingsStore settings;
  FakeUiServices ui;
  DirectPictureSource direct;
  std::unique_ptr<Form1> form;
  int placed = 0;

  page_geometry::PageFrame frame;
  QList<QImage> referencePages;
  Records referenceRecords;
};

// ---- The matrix ----

enum class FrontEnd { Window, Batch };
enum class Feed { Drop, Watch };

// Options of the page design a row stores beside the format: none for the rows of the full
// matrix, one option each for rows that take a front end, a feed and a format through it.
enum class Design { Plain, AttentionCrop, Titled, VideoFrames };

struct MatrixRow {
  std::string name;
  FrontEnd frontEnd;
  Feed feed;
  PageFormat format;
  bool indexed;
  Design design = Design::Plain;
};

constexpr const char* kTitle = "夏 (2026) \\ 京都";

void PrintTo(const MatrixRow& row, std::ostream* os) { *os << row.name; }

// The window encodes each JPEG page whole and a run without a window streams every JPEG page as
// its cells fill, so the JPEG rows are the whole JPEG in the window and the streamed one in the
// batch; neither front end has the other.
std::vector<MatrixRow> matrixRows() {
  struct Format {
    const char* name;
    PageFormat format;
  };
  const Format windowFormats[] = {{"Jpeg", PageFormat::Jpeg}, {"Png", PageFormat::Png}, {"Pdf", PageFormat::Pdf}};
  const Format batchFormats[] = {{"StreamedJpeg", PageFormat::Jpeg}, {"Png", PageFormat::Png}, {"Pdf", PageFormat::Pdf}};
  std::vector<MatrixRow> rows;
  for (const FrontEnd frontEnd : {FrontEnd::Window, FrontEnd::Batch})
    for (const Feed feed : {Feed::Drop, Feed::Watch})
      for (const Format& format : frontEnd == FrontEnd::Window ? std::span<const Format>(windowFormats) : std::span<const Format>(batchFormats))
        for (const bool indexed : {true, false})
          rows.push_back({std::string(frontEnd == FrontEnd::Window ? "Window_" : "Batch_") + (feed == Feed::Drop ? "Drop_" : "Watch_") +
                              format.name + (indexed ? "_Indexed" : "_Plain"),
                          frontEnd, feed, format.format, indexed});
  rows.push_back({"Window_Drop_Png_Plain_AttentionCrop", FrontEnd::Window, Feed::Drop, PageFormat::Png, false, Design::AttentionCrop});
  rows.push_back({"Batch_Watch_Png_Plain_AttentionCrop", FrontEnd::Batch, Feed::Watch, PageFormat::Png, false, Design::AttentionCrop});
  rows.push_back({"Window_Watch_Pdf_Plain_Titled", FrontEnd::Window, Feed::Watch, PageFormat::Pdf, false, Design::Titled});
  rows.push_back({"Batch_Drop_Pdf_Indexed_Titled", FrontEnd::Batch, Feed::Drop, PageFormat::Pdf, true, Design::Titled});
  rows.push_back({"Window_Watch_Jpeg_Indexed_VideoFrames", FrontEnd::Window, Feed::Watch, PageFormat::Jpeg, true, Design::VideoFrames});
  rows.push_back({"Batch_Watch_Png_Indexed_VideoFrames", FrontEnd::Batch, Feed::Watch, PageFormat::Png, true, Design::VideoFrames});
  rows.push_back({"Batch_Drop_Pdf_Indexed_VideoFrames", FrontEnd::Batch, Feed::Drop, PageFormat::Pdf, true, Design::VideoFrames});
  return rows;
}

class FeatureMatrix : public FrontEnds, public ::testing::WithParamInterface<MatrixRow> {
 protected:
  // The window: a drop of the pictures copied beside each other, or a watch of a folder they
  // are moved into, stopped once all are placed. Its pages go where the pictures are.
  QString runInWindow() {
    const MatrixRow& row = GetParam();
    startWindow();
    EXPECT_EQ(form->autoSaveFormat(), row.format);
    EXPECT_EQ(form->dropOptions().pageIndex, row.indexed);
    if (row.feed == Feed::Drop) {
      form->Image2_OLEDragDrop(copiedInto("in"), true);
      EXPECT_TRUE(ui.questions().empty());
      return folder("in");
    }
    LiveFolder live{*form, {10, 50}, keptPagePath()};
    EXPECT_TRUE(live.start(folder("watched")));
    moveInto(folder("watched"));
    EXPECT_TRUE(waitFor([&] { return placed == kPictures && !form->busy(); })) << placed << " placed";
    live.stop();
    EXPECT_TRUE(ui.questions().empty());
    return folder("watched");
  }

  // A run without a window over the same settings: the pictures given on its command line, or
  // a watch of a folder they are moved into once it runs, ended by SIGTERM once all are placed.
  QString runInBatch() {
    const MatrixRow& row = GetParam();
    BatchOptions options;
    options.outFolder = folder("out");
    options.quiet = true;
    options.threads = 1;
    if (row.feed == Feed::Drop) {
      options.inputs = copiedInto("in");
      const BatchOutcome outcome = ::runBatch(options, settings);
      EXPECT_EQ(outcome.exitStatus, batch_exit::kOk) << outcome.problems.join(u'\n').toStdString();
      return folder("out");
    }
    options.watchFolder = folder("watched");
    // The watch's own event loop runs the first timer: the pictures arrive while it watches.
    QObject arrivals;
    QTimer::singleShot(0, &arrivals, [&] { moveInto(folder("watched")); });
    bool timedOut = false;
    QTimer failsafe;
    failsafe.setSingleShot(true);
    QObject::connect(&failsafe, &QTimer::timeout, [&] {
      timedOut = true;
      std::raise(SIGTERM);
    });
    failsafe.start(20000);
    int loaded = 0;
    const BatchOutcome outcome = ::runBatch(options, settings, [&](qsizetype done, qsizetype) {
      if (done > 0 && ++loaded == kPictures) std::raise(SIGTERM);  // taken between two files
    });
    failsafe.stop();
    EXPECT_FALSE(timedOut) << loaded << " pictures were loaded from the watched folder";
    EXPECT_EQ(outcome.exitStatus, batch_exit::kOk) << outcome.problems.join(u'\n').toStdString();
    return folder("out");
  }

  // The pictures get a subject near one end, which the attention crop keeps and the centre crop
  // would cut; or the PDF gets a title; or the last two pictures make way for a clip spread over
  // their two cells, each captioned with its frame's time in place of {n}.
  void storeDesign(Design design) {
    if (design == Design::Titled) store("Title", QString::fromUtf8(kTitle));
    if (design == Design::VideoFrames) {
      QString error;
      const QByteArray clip = encodeVideo({.frames = 40}, &error);
      ASSERT_FALSE(clip.isEmpty()) << error.toStdString();
      QFile file(made(QStringLiteral("p7.mp4")));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(clip) == clip.size());
      inputs = inputs.first(kPictures - 2) << QStringLiteral("p7.mp4");
      store("VideoFrames", "2");
    }
    if (design != Design::AttentionCrop) return;
    store("Fill", "1");
    store("Crop", "attention");
    for (int i = 1; i <= kPictures; ++i) {
      const QSize size = sizeOf(i);
      const QRect nearOneEnd = size.width() > size.height() ? QRect(0, 0, size.width() / 4, size.height())
                                                            : QRect(0, size.height() * 3 / 4, size.width(), size.height() / 4);
      ASSERT_TRUE(subjectOnGrey(size, nearOneEnd, colourOf(i), 0xff000000).save(made(i)));
    }
  }

  // Each cell shows its subject where the reference shows it, whole: the reference itself cut
  // none of it.
  void expectSubjectsAsTheReference(const QList<QImage>& pages) {
    ASSERT_EQ(pages.size(), 2);
    for (int page = 0; page < 2; ++page)
      for (int cell = 0; cell < kCells; ++cell) {
        SCOPED_TRACE(testing::Message() << "page " << page + 1 << ", cell " << cell);
        const QRect area = page_geometry::pictureRect(frame, cell);
        const QRect expected = subjectBounds(referencePages[page].copy(area));
        const QRect shown = subjectBounds(pages[page].copy(area));
        const QSize natural = sizeOf(page * kCells + cell + 1);
        if (natural.width() * area.height() != natural.height() * area.width()) {
          EXPECT_TRUE(expected.left() == 0 || expected.bottom() == area.height() - 1) << "the reference moved no subject to an edge";
        }
        for (const auto& [reference, drawn] : {std::pair(expected.left(), shown.left()), std::pair(expected.top(), shown.top()),
                                               std::pair(expected.right(), shown.right()), std::pair(expected.bottom(), shown.bottom())})
          EXPECT_NEAR(drawn, reference, 2);
      }
  }

  QStringList expectedFiles() const {
    const MatrixRow& row = GetParam();
    QStringList files;
    if (row.format == PageFormat::Pdf)
      files << QStringLiteral("base001-002.pdf");
    else
      files << "base001" + pageFormatExtension(row.format) << "base002" + pageFormatExtension(row.format);
    if (row.indexed)
      for (const QString& file : QStringList(files)) files << pageIndexPath(file);
    files.sort();
    return files;
  }

  QList<QImage> pagesOf(const QString& outFolder) const {
    QList<QImage> pages;
    const QDir out(outFolder);
    if (GetParam().format == PageFormat::Pdf) {
      const QString pdf = out.filePath("base001-002.pdf");
      const PdfInfo info = readPdfInfo(pdf);
      EXPECT_EQ(info.error, QString());
      EXPECT_EQ(info.title, GetParam().design == Design::Titled ? QString::fromUtf8(kTitle) : QStringLiteral("base001-002"));
      pages = pdfPageImages(pdf);
      EXPECT_EQ(pages.size(), info.pages);
    } else {
      for (int page = 1; page <= 2; ++page)
        pages << QImage(out.filePath(QStringLiteral("base00%1").arg(page) + pageFormatExtension(GetParam().format)))
                     .convertToFormat(QImage::Format_RGB32);
    }
    return pages;
  }
};

// The old faults these rows hold to:
//  - Window_Watch_Pdf_*: a watch wrote a PDF for every page instead of one for the watch;
//  - *_Watch_*: {n} was 1 for every picture a watch placed;
//  - Batch_*_Pdf_Indexed: the record of a PDF listed only its last page's cells.
TEST_P(FeatureMatrix, GivesTheReferencePagesInTheRowsFormat) {
  const MatrixRow& row = GetParam();
  storeFormat(row.format, row.indexed);
  storeDesign(row.design);
  makeReference();
  if (HasFatalFailure()) return;

  const QString outFolder = row.frontEnd == FrontEnd::Window ? runInWindow() : runInBatch();
  if (HasFatalFailure()) return;
  const QStringList files = filesIn(outFolder);
  ASSERT_EQ(files, expectedFiles());
  if (row.indexed) {
    EXPECT_EQ(readRecords(outFolder, files), referenceRecords);
  }
  const QList<QImage> pages = pagesOf(outFolder);
  expectPagesAsTheReference(pages);
  if (row.design == Design::AttentionCrop) expectSubjectsAsTheReference(pages);
}

INSTANTIATE_TEST_SUITE_P(Rows, FeatureMatrix, ::testing::ValuesIn(matrixRows()),
                         [](const auto& info) { return info.param.name; });

// ---- A page declined during a watch ----

struct DeclineCase {
  const char* name;
  PageFormat format;
};

void PrintTo(const DeclineCase& row, std::ostream* os) { *os << row.name; }

class DeclinedWatchedPage : public FrontEnds, public ::testing::WithParamInterface<DeclineCase> {};

// With automatic saving off, the full page is asked about and declined: it is emptied and the
// watch goes on, and nothing in the watch's status says a file could not be read (the old code
// counted the file that filled the declined page as unreadable).
TEST_P(DeclinedWatchedPage, IsNeverCountedAsAFileNotRead) {
  storeFormat(GetParam().format, true);
  store("AutoSave", "0");
  startWindow();
  ASSERT_EQ(form->chkAutoSave.value(), 0);
  ui.answer({false});
  {
    LiveFolder live{*form, {10, 50}, keptPagePath()};
    ASSERT_TRUE(live.start(folder("watched")));
    for (int i = 1; i <= 6; ++i) ASSERT_TRUE(QFile::rename(made(i), folder("watched") + u'/' + pictureName(i)));
    ASSERT_TRUE(waitFor([&] { return placed == 6 && !form->busy(); })) << placed << " placed";
    ASSERT_EQ(ui.questions().size(), 1u);
    EXPECT_EQ(ui.questions()[0].question, Question::SaveFullPage);
    EXPECT_EQ(form->cellCount(), 2);
    const QString status = form->StatusBar1.panelText(1);
    EXPECT_TRUE(status.contains(folder("watched"))) << status.toStdString();
    for (int count = 1; count <= 6; ++count)
      EXPECT_FALSE(status.contains(window_texts::unreadableCount(count))) << status.toStdString();
    live.stop();
  }
  EXPECT_EQ(filesIn(folder("watched")), QStringList()) << "the declined page is not written, nor is any PDF";
  EXPECT_TRUE(ui.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Formats, DeclinedWatchedPage,
                         ::testing::Values(DeclineCase{"Jpeg", PageFormat::Jpeg}, DeclineCase{"Png", PageFormat::Png},
                                           DeclineCase{"Pdf", PageFormat::Pdf}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Checks the page design of batch runs, mostly by reading pixels: gap, margin, background, frame,
 * fill and attention crop, captions and headers, video frames, paper sizes with their stored
 * density, and lengths in real units. BatchDesign gives each test a temporary in/ and out/ folder,
 * BMP output on two threads and an in-memory settings store. firstPage() runs the batch, checks
 * that the run wrote nothing to the store, and loads the first page by name. Options are set
 * either with giveOption or through parseBatchCommand, and the command-line tests check both the
 * values read and the refusals with their messages.
 */
#include "batch/BatchOptions.h"
#include "batch/BatchRun.h"
#include "platform/SettingsStore.h"
#include "support/QtPrinters.h"
#include "support/TestImages.h"
#include "support/VideoFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

// The page design from the command line, headless: the pages' pixels and what the files store.

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(220, 20, 20);

// Compares RGB only, masking the alpha byte, so a pixel differs by colour alone.
int pixelsOtherThan(const QImage& image, QRgb colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & 0xffffff) != (colour & 0xffffff);
  return count;
}

class BatchDesign : public ::testing::Test {
 protected:
  // BMP is lossless, so a pixel check such as isFilledWith compares exact colours.
  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    root.mkpath(QStringLiteral("in"));
    root.mkpath(QStringLiteral("out"));
    options.outFolder = root.filePath(QStringLiteral("out"));
    options.format = PageFormat::Bmp;
    options.threads = 2;
  }
  // Uses EXPECT rather than ASSERT because it returns a value; a failed save is reported and the
  // path is still returned.
  QString picture(const QString& name, const QImage& image) {
    const QString path = root.filePath(QStringLiteral("in/") + name);
    EXPECT_TRUE(image.save(path));
    return path;
  }
  QString solid(const QString& name, QSize size, QRgb colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return picture(name, image);
  }
  // The write count taken before the run proves that runBatch left the store unchanged. Name order
  // puts page 001 first; with no page written the result is a null image. firstFile keeps the path
  // for byte reads and removal.
  QImage firstPage() {
    const int writes = stored.writeCount();
    const BatchOutcome outcome = runBatch(options, stored);
    EXPECT_EQ(outcome.exitStatus, batch_exit::kOk) << outcome.problems.join(u'\n').toStdString();
    EXPECT_EQ(stored.writeCount(), writes) << "a run never stores its options";
    const QStringList pages = QDir(root.filePath(QStringLiteral("out"))).entryList(QDir::Files, QDir::Name);
    if (pages.isEmpty()) return {};
    firstFile = root.filePath(QStringLiteral("out/") + pages.first());
    return QImage(firstFile);
  }

  QTemporaryDir temp;
  QDir root{temp.path()};
  MemorySettingsStore stored;
  BatchOptions options;
  QString firstFile;
};

}  // namespace

// Worked layout: 640 − 2 × 20 margin − 10 gap = 590, two columns of 295; 480 − 40 − 10 = 430, two
// rows of 215. The cells start at x 20 and 325 (20 + 295 + 10) and at y 20 and 245, and the red
// pictures are exactly cell-sized.
TEST_F(BatchDesign, GapMarginAndBackgroundColourTheSpaceBetween) {
  options.pageSize = QSize(640, 480);
  options.grid = QSize(2, 2);
  giveOption(options, "Gap", QStringLiteral("10"));
  giveOption(options, "Margin", QStringLiteral("20"));
  giveOption(options, "Background", QStringLiteral("white"));
  const QString red = solid(QStringLiteral("red.png"), {295, 215}, kRed);
  options.inputs = QStringList(4, red);
  const QImage page = firstPage();
  ASSERT_EQ(page.size(), QSize(640, 480));
  EXPECT_TRUE(isFilledWith(page.copy(0, 0, 640, 20), kWhite)) << "margin";
  EXPECT_TRUE(isFilledWith(page.copy(620, 0, 20, 480), kWhite)) << "margin";
  EXPECT_TRUE(isFilledWith(page.copy(315, 20, 10, 440), kWhite)) << "gap";
  EXPECT_TRUE(isFilledWith(page.copy(20, 235, 600, 10), kWhite)) << "gap";
  for (const QPoint corner : {QPoint(20, 20), QPoint(325, 20), QPoint(20, 245), QPoint(325, 245)})
    EXPECT_TRUE(isFilledWith(page.copy(QRect(corner, QSize(295, 215))), kRed)) << corner.x() << "," << corner.y();
}

// The frame line lies inside the picture it surrounds, so a fitted picture keeps its bands of
// background and a neighbour is never touched; at 0, the default, nothing is drawn.
TEST_F(BatchDesign, FrameLineSurroundsEachPictureInsideItsRectangle) {
  options.pageSize = QSize(400, 200);
  options.grid = QSize(2, 1);
  giveOption(options, "Background", QStringLiteral("white"));
  giveOption(options, "Frame", QStringLiteral("3"));
  giveOption(options, "FrameColor", QStringLiteral("#0000ff"));
  // 100 x 200 fitted into 200 x 200 is drawn 100 wide at x 50.
  const QString red = solid(QStringLiteral("red.png"), {100, 200}, kRed);
  options.inputs = {red, red};
  const QImage page = firstPage();
  ASSERT_EQ(page.size(), QSize(400, 200));
  const QRgb blue = qRgb(0, 0, 255);
  // The second cell starts at 200, so its picture is drawn at 250. The 3-pixel frame takes the
  // columns left to left + 2 and left + 97 to left + 99, leaving 94 × 194 of red.
  for (const int left : {50, 250}) {
    EXPECT_TRUE(isFilledWith(page.copy(left, 0, 100, 3), blue)) << "top at " << left;
    EXPECT_TRUE(isFilledWith(page.copy(left, 197, 100, 3), blue)) << "bottom at " << left;
    EXPECT_TRUE(isFilledWith(page.copy(left, 0, 3, 200), blue)) << "left at " << left;
    EXPECT_TRUE(isFilledWith(page.copy(left + 97, 0, 3, 200), blue)) << "right at " << left;
    EXPECT_TRUE(isFilledWith(page.copy(left + 3, 3, 94, 194), kRed)) << "inside at " << left;
    EXPECT_TRUE(isFilledWith(page.copy(left - 50, 0, 50, 200), kWhite)) << "band left of " << left;
  }
}

// The width must be a whole number from 0 to 10000 and the colour a known name. The message names
// the option without its dashes, and the help shows both options with their placeholders.
TEST(BatchFrameCommandLine, TakesAWidthAndAColourAndRefusesWhatIsNeither) {
  const BatchCommand given =
      parseBatchCommand({"pixquilt", "--batch", "--frame", "4", "--frame-color", "navy", "a.jpg"}, 1, QStringLiteral("/"));
  ASSERT_EQ(given.kind, BatchCommand::Kind::Run) << given.text.toStdString();
  EXPECT_EQ(givenOption(given.options, "Frame"), QStringLiteral("4"));
  EXPECT_EQ(givenOption(given.options, "FrameColor"), QStringLiteral("navy"));
  for (const QStringList& bad : {QStringList{"--frame", "-1"}, QStringList{"--frame", "10001"}, QStringList{"--frame", "thick"},
                                 QStringList{"--frame-color", "no-such-colour"}}) {
    const BatchCommand refused = parseBatchCommand(QStringList{"pixquilt", "--batch"} + bad + QStringList{"a.jpg"}, 1, QStringLiteral("/"));
    EXPECT_EQ(refused.kind, BatchCommand::Kind::UsageError) << bad.join(u' ').toStdString();
    EXPECT_TRUE(refused.text.contains(bad.first().mid(2))) << refused.text.toStdString();
  }
  const BatchCommand help = parseBatchCommand({"pixquilt", "--batch", "--help"}, 1, QStringLiteral("/"));
  EXPECT_TRUE(help.text.contains(QStringLiteral("--frame <LENGTH>"))) << help.text.toStdString();
  EXPECT_TRUE(help.text.contains(QStringLiteral("--frame-color <COLOR>"))) << help.text.toStdString();
}

// --crop attention keeps an off-centre subject in the cell, for a wide picture and a tall one,
// where the default centre crop cuts into it; another value is refused with the ones it takes.
TEST_F(BatchDesign, AttentionCropKeepsAnOffCentreSubject) {
  // The page lambda rebuilds the fixture's options from a fresh command line on each call. All
  // three runs write into the same out folder with --overwrite, and firstPage reads the first name
  // found there.
  const QRgb red = qRgb(230, 40, 40), yellow = qRgb(250, 200, 30);
  // Each fills a 100 × 100 cell; the subjects come out 50 × 50.
  const QString wide = picture(QStringLiteral("wide.png"), subjectOnGrey({400, 200}, {300, 50, 100, 100}, red, yellow));
  const QString tall = picture(QStringLiteral("tall.png"), subjectOnGrey({200, 400}, {50, 8, 100, 100}, red, yellow));
  const auto page = [&](const char* crop) {
    QStringList arguments{"pixquilt", "--batch", "--size", "200x100", "--grid", "2x1", "--format", "png", "--fill", "--overwrite",
                          "--out", options.outFolder, wide, tall};
    if (*crop) arguments << QStringLiteral("--crop") << QString::fromLatin1(crop);
    const BatchCommand command = parseBatchCommand(arguments, 1, temp.path());
    EXPECT_EQ(command.kind, BatchCommand::Kind::Run) << command.text.toStdString();
    options = command.options;
    return firstPage().convertToFormat(QImage::Format_RGB32);
  };
  const QImage centred = page("");
  const QImage kept = page("attention");
  ASSERT_EQ(kept.size(), QSize(200, 100));
  // The centre crop leaves under three quarters of the 50 × 50 subject (less than 1875 pixels),
  // while attention keeps it within 2 pixels of 50 on each side.
  for (const int left : {0, 100}) {
    SCOPED_TRACE(left == 0 ? "wide" : "tall");
    const QRect centredSubject = subjectBounds(centred.copy(left, 0, 100, 100));
    const QRect keptSubject = subjectBounds(kept.copy(left, 0, 100, 100));
    EXPECT_LT(centredSubject.width() * centredSubject.height(), 50 * 50 * 3 / 4);
    EXPECT_NEAR(keptSubject.width(), 50, 2);
    EXPECT_NEAR(keptSubject.height(), 50, 2);
  }
  // "centre" given explicitly makes the same page as no --crop at all.
  EXPECT_EQ(page("centre"), centred);

  const BatchCommand refused = parseBatchCommand({"pixquilt", "--batch", "--crop", "middle", "a.jpg"}, 1, QStringLiteral("/"));
  EXPECT_EQ(refused.kind, BatchCommand::Kind::UsageError);
  // The refusal also lists the values it accepts.
  EXPECT_TRUE(refused.text.contains(QStringLiteral("--crop middle"))) << refused.text.toStdString();
  EXPECT_TRUE(refused.text.contains(QStringLiteral("centre attention"))) << refused.text.toStdString();
}

// Stored values beyond every option's limits: each is its default, named in a warning, and no
// arithmetic on them overflows (the test build traps any that would); the page shows its
// pictures, not a page of background.
struct ExtremeSetting {
  // name is the test's name; key and text are the stored key and the value written under it.
  const char* name;
  const char* key;
  const char* text;
};

class StoredExtremes : public BatchDesign, public ::testing::WithParamInterface<ExtremeSetting> {};

// A stored "{name}" caption makes the caption-size cases reach the drawing. Each run must succeed
// and name "key=text" among its problems. More than 10 000 non-black pixels means at least a whole
// 100 × 100 picture's worth is on the page.
TEST_P(StoredExtremes, AreTheDefaultNamedInAWarning) {
  const ExtremeSetting& c = GetParam();
  stored.write(QStringLiteral("Pixquilt"), QStringLiteral("Settings"), QStringLiteral("Caption"), QStringLiteral("{name}"));
  stored.write(QStringLiteral("Pixquilt"), QStringLiteral("Settings"), QString::fromLatin1(c.key), QString::fromLatin1(c.text));
  options.pageSize = QSize(400, 300);
  options.grid = QSize(2, 1);
  options.inputs = {solid(QStringLiteral("a.png"), {100, 100}, kRed), solid(QStringLiteral("b.png"), {100, 100}, kRed)};
  const BatchOutcome outcome = runBatch(options, stored);
  EXPECT_EQ(outcome.exitStatus, batch_exit::kOk);
  const QString named = QString::fromLatin1(c.key) + u'=' + QString::fromLatin1(c.text);
  EXPECT_TRUE(outcome.problems.join(u'\n').contains(named)) << outcome.problems.join(u'\n').toStdString();
  const QStringList pages = QDir(root.filePath(QStringLiteral("out"))).entryList(QDir::Files, QDir::Name);
  ASSERT_EQ(pages.size(), 1);
  const QImage page(root.filePath(QStringLiteral("out/") + pages.first()));
  EXPECT_GT(pixelsOtherThan(page, qRgb(0, 0, 0)), 100 * 100) << "the pictures are on the page";
}

// Covers INT_MAX and INT_MIN as text, a billion written as 1e9, a million dpi, a negative gap and
// an unknown colour name.
INSTANTIATE_TEST_SUITE_P(
    Settings, StoredExtremes,
    ::testing::Values(ExtremeSetting{"CaptionSizeOfIntMax", "CaptionSize", "2147483647"},
                      ExtremeSetting{"GapOfABillion", "Gap", "1e9"}, ExtremeSetting{"MarginOfABillion", "Margin", "1e9"},
                      ExtremeSetting{"CaptionSizeOfABillion", "CaptionSize", "1e9"}, ExtremeSetting{"DpiOfAMillion", "Dpi", "1e6"},
                      ExtremeSetting{"UnknownBackground", "Background", "no-such-colour"},
                      ExtremeSetting{"FrameOfIntMin", "Frame", "-2147483648"},
                      ExtremeSetting{"NegativeGap", "Gap", "-1"}),
    [](const ::testing::TestParamInfo<ExtremeSetting>& info) { return std::string(info.param.name); });

// Fill covers the cell and crops whatever overflows, so no band of background is left around the
// picture.
TEST_F(BatchDesign, FillCropsWithoutBands) {
  options.pageSize = QSize(200, 100);
  options.grid = QSize(1, 1);
  giveOption(options, "Fill", QStringLiteral("1"));
  QImage tall(100, 300, QImage::Format_RGB32);
  tall.fill(qRgb(0, 0, 255));
  // The lower half, rows 150 to 299, is green. Scaled by 2 and shifted by −250, row 150 lands at y
  // 50.
  for (int y = 150; y < 300; ++y)
    for (int x = 0; x < 100; ++x) tall.setPixel(x, y, qRgb(0, 255, 0));
  options.inputs = {picture(QStringLiteral("tall.png"), tall)};
  const QImage page = firstPage();
  ASSERT_EQ(page.size(), QSize(200, 100));
  // 100 x 300 covering 200 x 100 is drawn 200 x 600 from y = -250: the colours meet at the middle.
  EXPECT_TRUE(isFilledWith(page.copy(0, 0, 200, 50), qRgb(0, 0, 255)));
  EXPECT_TRUE(isFilledWith(page.copy(0, 50, 200, 50), qRgb(0, 255, 0)));
}

TEST_F(BatchDesign, CaptionAndHeaderPutTextOnThePage) {
  options.pageSize = QSize(400, 300);
  options.grid = QSize(2, 1);
  giveOption(options, "Background", QStringLiteral("#ffffff"));
  giveOption(options, "Caption", QStringLiteral("{name}"));
  giveOption(options, "Header", QStringLiteral("{folder} {page}"));
  giveOption(options, "CaptionSize", QStringLiteral("20"));
  options.inputs = {solid(QStringLiteral("a.png"), {100, 100}, kRed), solid(QStringLiteral("b.png"), {100, 100}, kRed)};
  const QImage page = firstPage();
  ASSERT_EQ(page.size(), QSize(400, 300));
  // 300 − 30 header − 30 caption leaves a 240-high cell; the square picture scaled to 200 × 200 is
  // centred at 30 + (240 − 200) / 2 = 50.
  EXPECT_GT(pixelsOtherThan(page.copy(0, 0, 400, 30), kWhite), 60) << "no header text";
  EXPECT_GT(pixelsOtherThan(page.copy(0, 270, 200, 30), kWhite), 30) << "no caption under the first picture";
  EXPECT_GT(pixelsOtherThan(page.copy(200, 270, 200, 30), kWhite), 30) << "no caption under the second picture";
  // Below the header, the picture fits the 200 x 240 the caption leaves: 200 x 200 from y = 50.
  EXPECT_TRUE(isFilledWith(page.copy(0, 30, 200, 20), kWhite)) << "the band above the picture";
  EXPECT_TRUE(isFilledWith(page.copy(0, 50, 200, 200), kRed));
}

// One clip, sixteen frames on a 4 × 4 grid: the classic contact sheet, one page, every frame a
// later one than the cell before it, read from left to right and top to bottom.
TEST_F(BatchDesign, SixteenFramesOfAClipMakeAContactSheet) {
  // 60 frames at 5 frames per second make a 12-second clip; VideoFrames 16 takes sixteen of them
  // into the 64 × 48 cells of the 4 × 4 grid.
  constexpr int kFrames = 60;
  QString error;
  const QByteArray clip = encodeVideo({.frames = kFrames, .framesPerSecond = 5, .keyFrameEvery = 25}, &error);
  ASSERT_FALSE(clip.isEmpty()) << error.toStdString();
  QFile file(root.filePath(QStringLiteral("in/film.mp4")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(clip) == clip.size());
  file.close();
  options.pageSize = QSize(256, 192);
  options.grid = QSize(4, 4);
  options.format = PageFormat::Png;
  giveOption(options, "VideoFrames", QStringLiteral("16"));
  options.inputs = {file.fileName()};
  const QImage page = firstPage();
  ASSERT_EQ(page.size(), QSize(256, 192));
  EXPECT_EQ(QDir(root.filePath(QStringLiteral("out"))).entryList(QDir::Files).size(), 1);
  int previous = -1;
  for (int cell = 0; cell < 16; ++cell) {
    // cell % 4 picks the column and cell / 4 the row; cell 5, for instance, is read at 64, 48. The
    // number read must rise strictly from cell to cell.
    const int shown = counterShown(page.copy(cell % 4 * 64, cell / 4 * 48, 64, 48), kFrames);
    EXPECT_GT(shown, previous) << "cell " << cell;
    previous = shown;
  }
}

// Five pictures two to a page reach page 3: {pages} in the header reads as the 3 typed by hand.
TEST_F(BatchDesign, PagesIsTheLastPageOfTheRun) {
  // Five pictures at two per page make pages 1 to 3. The out folder is emptied between the two
  // runs so that firstPage reads the new page 001.
  options.pageSize = QSize(400, 300);
  options.grid = QSize(2, 1);
  giveOption(options, "Background", QStringLiteral("#ffffff"));
  giveOption(options, "CaptionSize", QStringLiteral("20"));
  for (int i = 1; i <= 5; ++i) options.inputs << solid(QStringLiteral("p%1.png").arg(i), {100, 100}, kRed);
  giveOption(options, "Header", QStringLiteral("{page} / {pages}"));
  const QImage fromTokens = firstPage();
  ASSERT_FALSE(fromTokens.isNull());
  QDir out(root.filePath(QStringLiteral("out")));
  for (const QString& page : out.entryList(QDir::Files)) ASSERT_TRUE(out.remove(page));
  giveOption(options, "Header", QStringLiteral("1 / 3"));
  EXPECT_EQ(fromTokens, firstPage());
}

namespace {

// paper is the --paper name; bmp picks BMP over JPEG; pixels is the expected page size.
struct PaperCase {
  const char* name;
  const char* paper;
  bool bmp;
  QSize pixels;
};

class BatchPaper : public BatchDesign, public ::testing::WithParamInterface<PaperCase> {};

// The first 64 bytes of a file, enough for both headers read below; empty when the file cannot be
// opened.
QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.read(64) : QByteArray();
}

}  // namespace

// No dpi is given, and the stored density is 300: A4's 210 × 297 mm is 2480 × 3508 pixels. BMP
// keeps pixels per metre at offsets 38 and 42, 300 / 0.0254 = 11811. JFIF keeps its units at byte
// 13 (1 means dots per inch) and the X and Y densities big-endian at 14 and 16.
TEST_P(BatchPaper, IsThePageSizeWithItsDensityStored) {
  options.paper = QString::fromLatin1(GetParam().paper);
  options.format = GetParam().bmp ? PageFormat::Bmp : PageFormat::Jpeg;
  options.grid = QSize(2, 2);
  options.inputs = {solid(QStringLiteral("a.png"), {40, 30}, kRed)};
  EXPECT_EQ(firstPage().size(), GetParam().pixels);
  const QByteArray head = bytesOf(firstFile);
  ASSERT_EQ(head.size(), 64);
  if (GetParam().bmp) {
    EXPECT_EQ(qFromLittleEndian<qint32>(head.constData() + 38), 11811);
    EXPECT_EQ(qFromLittleEndian<qint32>(head.constData() + 42), 11811);
  } else {
    ASSERT_EQ(head.mid(6, 5), QByteArray("JFIF\0", 5));
    EXPECT_EQ(int(head[13]), 1);
    EXPECT_EQ(qFromBigEndian<quint16>(head.constData() + 14), 300);
    EXPECT_EQ(qFromBigEndian<quint16>(head.constData() + 16), 300);
  }
}

INSTANTIATE_TEST_SUITE_P(Papers, BatchPaper,
                         ::testing::Values(PaperCase{"A4Jpeg", "A4", false, {2480, 3508}},
                                           PaperCase{"A4LandscapeBmp", "A4-landscape", true, {3508, 2480}}),
                         [](const ::testing::TestParamInfo<PaperCase>& info) { return std::string(info.param.name); });

// The postcard size is 100 × 148 mm, so landscape at 350 dpi is 148 / 25.4 × 350 = 2039 by 100 /
// 25.4 × 350 = 1378. "navy" becomes 0,0,128. A footer given empty is stored as an empty value,
// which is not the same as no footer option at all.
TEST(BatchDesignCommandLine, ReadsEveryDesignOption) {
  const BatchCommand command = parseBatchCommand(
      {"pixquilt", "--batch", "--gap", "8", "--margin=16", "--background", "navy", "--fill", "--caption", "{name} {n}",
       "--caption-size", "14", "--header", "ﾍﾟｰｼﾞ {page}", "--footer", "", "--paper", "はがき-landscape", "--dpi", "350",
       "a.jpg"},
      1, QStringLiteral("/"));
  ASSERT_EQ(command.kind, BatchCommand::Kind::Run) << command.text.toStdString();
  const BatchOptions& o = command.options;
  EXPECT_EQ(givenOption(o, "Gap"), QStringLiteral("8"));
  EXPECT_EQ(givenOption(o, "Margin"), QStringLiteral("16"));
  EXPECT_EQ(QColor::fromString(givenOption(o, "Background").value_or(QString())), QColor(0, 0, 128));
  EXPECT_EQ(givenOption(o, "Fill"), QStringLiteral("1"));
  EXPECT_EQ(givenOption(o, "Caption"), QStringLiteral("{name} {n}"));
  EXPECT_EQ(givenOption(o, "CaptionSize"), QStringLiteral("14"));
  EXPECT_EQ(givenOption(o, "Header"), QStringLiteral("ﾍﾟｰｼﾞ {page}"));
  EXPECT_EQ(givenOption(o, "Footer"), QString()) << "given empty: no footer for this run";
  EXPECT_EQ(o.paper, QStringLiteral("はがき-landscape"));
  EXPECT_EQ(o.dpi, 350);
  EXPECT_EQ(requestedPageSize(o), QSize(2039, 1378));

  const BatchCommand plain = parseBatchCommand({"pixquilt", "--batch", "a.jpg"}, 1, QStringLiteral("/"));
  EXPECT_FALSE(!plain.options.pageOptions.isEmpty() ||
               plain.options.paper || plain.options.dpi)
      << "nothing given keeps the stored design";
}

// Numbers typed with a Japanese input method on are the same numbers, in a size, a plain number
// and an option of the page design alike.
TEST(BatchCommandLine, TakesNumbersTypedInFullWidth) {
  // Full-width digits, an ideographic space before 75 and a grid mixing widths ("２x1") are all
  // read as plain numbers.
  const BatchCommand command = parseBatchCommand(
      {"pixquilt", "--batch", "--size", "８００x３６０", "--grid", "２x1", "--quality", "\u3000７５", "--gap", "１２", "a.jpg"},
      1, QStringLiteral("/"));
  ASSERT_EQ(command.kind, BatchCommand::Kind::Run) << command.text.toStdString();
  const BatchOptions& o = command.options;
  EXPECT_EQ(o.pageSize, QSize(800, 360));
  EXPECT_EQ(o.grid, QSize(2, 1));
  EXPECT_EQ(o.quality, 75);
  PageOptions taken;
  // Feeding the given text through the Gap row's take shows that it parses to a design gap of 12.
  ASSERT_TRUE(optionRow("Gap")->take(taken, givenOption(o, "Gap").value_or(QString())));
  EXPECT_EQ(taken.design.gap, 12);
}

namespace {

// arguments go between --batch and a.jpg; reason must appear in the refusal.
struct DesignUsageCase {
  const char* name;
  std::vector<const char*> arguments;
  const char* reason;
};

class BatchDesignUsage : public ::testing::TestWithParam<DesignUsageCase> {};

}  // namespace

TEST_P(BatchDesignUsage, IsRefusedWithItsReason) {
  QStringList arguments{"pixquilt", "--batch"};
  for (const char* argument : GetParam().arguments) arguments << QString::fromUtf8(argument);
  arguments << QStringLiteral("a.jpg");
  const BatchCommand command = parseBatchCommand(arguments, 1, QStringLiteral("/"));
  EXPECT_EQ(command.kind, BatchCommand::Kind::UsageError);
  EXPECT_TRUE(command.text.contains(QString::fromUtf8(GetParam().reason))) << command.text.toStdString();
}

// Ranges shown: a gap from 0 to 10000, frames from 0 to 1000. Pixels are no paper unit, --paper
// excludes both --size and --cell, and A3 at 2400 dpi, about 28063 × 39685 pixels, is refused.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, BatchDesignUsage,
    ::testing::Values(DesignUsageCase{"NegativeGap", {"--gap", "-1"}, "--gap -1: expected a whole number from 0 to 10000"},
                      DesignUsageCase{"UnknownUnit", {"--gap", "5cm"}, "--gap 5cm: expected"},
                      DesignUsageCase{"NegativeLength", {"--frame", "-1mm"}, "--frame -1mm: expected"},
                      DesignUsageCase{"CaptionOfNoLength", {"--caption-size", "0pt"}, "--caption-size 0pt: expected"},
                      DesignUsageCase{"PaperInPixels", {"--paper", "100x100px"}, "--paper 100x100px: expected"},
                      DesignUsageCase{"MarginNotANumber", {"--margin", "wide"}, "--margin wide: expected"},
                      DesignUsageCase{"FramesBeyondTheirLimit", {"--frames", "1001"}, "--frames 1001: expected a whole number from 0 to 1000"},
                      DesignUsageCase{"FramesNotANumber", {"--frames", "all"}, "--frames all: expected"},
                      DesignUsageCase{"UnknownColour", {"--background", "blurple"}, "--background blurple: expected #rrggbb or a colour name"},
                      DesignUsageCase{"ShortHexColour", {"--background", "#12345"}, "--background #12345: expected"},
                      DesignUsageCase{"ZeroCaptionSize", {"--caption-size", "0"}, "--caption-size 0: expected"},
                      DesignUsageCase{"UnknownPaper", {"--paper", "A5"}, "--paper A5: expected one of"},
                      DesignUsageCase{"PaperWithSize", {"--paper", "A4", "--size", "100x100"}, "--paper cannot be given with --size or --cell"},
                      DesignUsageCase{"PaperWithCell", {"--paper", "A4", "--cell", "100x100"}, "--paper cannot be given with --size or --cell"},
                      DesignUsageCase{"ZeroDpi", {"--dpi", "0"}, "--dpi 0: expected"},
                      DesignUsageCase{"PaperPastTheFields", {"--paper", "A3", "--dpi", "2400"}, "--paper A3 at 2400 dpi"}),
    [](const auto& info) { return std::string(info.param.name); });

// A gap that takes the whole page would save pages of background: refused before anything is
// read, with the largest gap the page allows (2 rows of 480 pixels leave room up to 478).
TEST_F(BatchDesign, AGapThatLeavesNoRoomIsAUsageErrorNamingTheLargest) {
  // 9999 is refused with the usage status before any page is written. After the page options are
  // cleared, 478 itself runs, leaving 480 − 478 = 2 pixels, one per row.
  options.pageSize = QSize(640, 480);
  options.grid = QSize(2, 2);
  giveOption(options, "Gap", QStringLiteral("9999"));
  options.inputs = {solid(QStringLiteral("a.png"), {100, 100}, kRed)};
  const BatchOutcome refused = runBatch(options, stored);
  EXPECT_EQ(refused.exitStatus, batch_exit::kUsage);
  ASSERT_EQ(refused.problems.size(), 1);
  EXPECT_TRUE(refused.problems[0].contains(QStringLiteral("478"))) << refused.problems[0].toStdString();
  EXPECT_TRUE(QDir(root.filePath(QStringLiteral("out"))).entryList(QDir::Files).isEmpty());
  options.pageOptions.clear();
  giveOption(options, "Gap", QStringLiteral("478"));
  EXPECT_EQ(runBatch(options, stored).exitStatus, batch_exit::kOk) << "the largest itself is taken";
}

// A family no installed font has would be drawn in some other font without a word: refused before
// anything is read, naming the installed families near it.
TEST_F(BatchDesign, AnUnknownFontIsAUsageErrorNamingTheClosestFamilies) {
  options.pageSize = QSize(400, 300);
  options.grid = QSize(2, 1);
  giveOption(options, "Caption", QStringLiteral("{name}"));
  // "Noto Sanz" is misspelt. The refusal names the installed "Noto Sans CJK JP", so the test needs
  // that family on the machine.
  giveOption(options, "Font", QStringLiteral("Noto Sanz CJK JP"));
  options.inputs = {solid(QStringLiteral("a.png"), {100, 100}, kRed)};
  const BatchOutcome refused = runBatch(options, stored);
  EXPECT_EQ(refused.exitStatus, batch_exit::kUsage);
  ASSERT_EQ(refused.problems.size(), 1);
  EXPECT_TRUE(refused.problems[0].contains(QStringLiteral("Noto Sans CJK JP"))) << refused.problems[0].toStdString();
  EXPECT_TRUE(QDir(root.filePath(QStringLiteral("out"))).entryList(QDir::Files).isEmpty());
}

// The caption's own colour, its lines and its family, from the command line: the default family
// named is the default page, a colour shows in the band, a second line grows the band.
TEST_F(BatchDesign, CaptionColourLinesAndFamily) {
  options.pageSize = QSize(400, 300);
  options.grid = QSize(2, 1);
  giveOption(options, "Background", QStringLiteral("#ffffff"));
  giveOption(options, "Caption", QStringLiteral("{name}"));
  giveOption(options, "CaptionSize", QStringLiteral("20"));
  options.inputs = {solid(QStringLiteral("a.png"), {100, 100}, kRed)};
  // Each page file is removed after it is read, so every later firstPage reads the page of its own
  // run.
  const QImage plain = firstPage();
  QFile::remove(firstFile);
  giveOption(options, "Font", QStringLiteral("Noto Sans CJK JP"));
  EXPECT_EQ(firstPage(), plain) << "the default family named";
  QFile::remove(firstFile);
  giveOption(options, "TextColor", QStringLiteral("#0000ff"));
  const QImage blue = firstPage();
  QFile::remove(firstFile);
  int bluish = 0;
  // Counts pixels in the first caption band that are strongly blue and weakly red.
  for (int y = 270; y < 300; ++y)
    for (int x = 0; x < 200; ++x) bluish += qBlue(blue.pixel(x, y)) > 200 && qRed(blue.pixel(x, y)) < 100;
  EXPECT_GT(bluish, 20) << "no blue text under the picture";
  giveOption(options, "CaptionLines", QStringLiteral("2"));
  const QImage twoLines = firstPage();
  // The band of two lines of 20 pixels is 55 high: the picture fits the 200 × 245 above it.
  EXPECT_TRUE(isFilledWith(twoLines.copy(0, 245, 200, 5), kWhite)) << "the band did not grow";
  // The picture is centred in the 200 × 245 space, at (245 − 200) / 2 = 22.5, drawn from y 22.
  EXPECT_TRUE(isFilledWith(twoLines.copy(0, 22, 200, 200), kRed));
}

namespace {

// Two command lines that ask for the same page in different words.
struct SamePageCase {
  // given and same are the two argument lists expected to make identical pages.
  const char* name;
  std::vector<const char*> given, same;
};

class BatchLengths : public BatchDesign, public ::testing::WithParamInterface<SamePageCase> {
 protected:
  // The bytes of the first page the arguments make from the pictures, in a folder of their own.
  QByteArray pageOf(const std::vector<const char*>& arguments, const QString& folder) {
    // Each call writes to its own out folder and reads its first page's raw bytes. pages.value(0)
    // is empty when nothing was written, so the open fails and the result is empty.
    QStringList line{"pixquilt", "--batch", "--grid", "2x2", "--format", "bmp", "--caption", "{name}", "--out", folder};
    for (const char* argument : arguments) line << QString::fromUtf8(argument);
    line << inputs;
    root.mkpath(folder);
    const BatchCommand command = parseBatchCommand(line, 2, root.path());
    EXPECT_EQ(command.kind, BatchCommand::Kind::Run) << command.text.toStdString();
    const BatchOutcome outcome = runBatch(command.options, stored);
    EXPECT_EQ(outcome.exitStatus, batch_exit::kOk) << outcome.problems.join(u'\n').toStdString();
    const QStringList pages = QDir(root.filePath(folder)).entryList(QDir::Files, QDir::Name);
    QFile page(root.filePath(folder + u'/' + pages.value(0)));
    return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
  }
  QStringList inputs;
};

}  // namespace

// A length in millimetres, inches or points is its pixels at the resolution, to the byte.
TEST_P(BatchLengths, MakeTheSamePageAsTheirPixels) {
  // One landscape and one portrait picture, so the gap, margin, frame and caption all show on the
  // page.
  inputs = {solid(QStringLiteral("a.png"), {40, 30}, kRed), solid(QStringLiteral("b.png"), {30, 40}, kWhite)};
  const QByteArray given = pageOf(GetParam().given, QStringLiteral("given"));
  ASSERT_FALSE(given.isEmpty());
  EXPECT_TRUE(given == pageOf(GetParam().same, QStringLiteral("same")));
}

// Worked conversions: 5 mm at 300 dpi is 59.06, so 59; 0.1 in is 30 and 0.02 in is 6; 10 pt is 10
// / 72 × 300 = 41.7, so 42; 2 mm on the postcard at its default 300 dpi is 23.6, so 24; 100 × 148
// mm is the postcard's own size.
INSTANTIATE_TEST_SUITE_P(
    Units, BatchLengths,
    ::testing::Values(
        SamePageCase{"GapInMillimetres", {"--size", "1200x900", "--gap", "5mm", "--dpi", "300"},
                     {"--size", "1200x900", "--gap", "59", "--dpi", "300"}},
        SamePageCase{"MarginAndFrameInInches", {"--size", "1200x900", "--margin", "0.1in", "--frame", "0.02in", "--dpi", "300"},
                     {"--size", "1200x900", "--margin", "30", "--frame", "6", "--dpi", "300"}},
        SamePageCase{"CaptionInPoints", {"--size", "1200x900", "--caption-size", "10pt", "--dpi", "300"},
                     {"--size", "1200x900", "--caption-size", "42", "--dpi", "300"}},
        SamePageCase{"OnAPaperAtItsDefaultResolution", {"--paper", "はがき", "--gap", "2mm"}, {"--paper", "はがき", "--gap", "24"}},
        SamePageCase{"PaperBySidesAndUnit", {"--paper", "100x148mm", "--dpi", "150"}, {"--paper", "はがき", "--dpi", "150"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a resolution a real length has no pixels: the run is refused before it reads a picture,
// naming the length as given; so is one too long at its resolution.
TEST_F(BatchDesign, ARealLengthWithoutAResolutionOrTooLongIsAUsageError) {
  // Gap 5mm without a dpi has no pixels. Then a 2000 mm margin at 300 dpi, about 23622 pixels, is
  // refused too. Neither run writes anything to out.
  options.inputs = {solid(QStringLiteral("a.png"), {40, 30}, kRed)};
  giveOption(options, "Gap", QStringLiteral("5mm"));
  BatchOutcome outcome = runBatch(options, stored);
  EXPECT_EQ(outcome.exitStatus, batch_exit::kUsage);
  EXPECT_TRUE(outcome.problems.join(u' ').contains(QStringLiteral("5mm"))) << outcome.problems.join(u' ').toStdString();
  options.dpi = 300;
  options.pageOptions.clear();
  giveOption(options, "Margin", QStringLiteral("2000mm"));
  outcome = runBatch(options, stored);
  EXPECT_EQ(outcome.exitStatus, batch_exit::kUsage);
  EXPECT_TRUE(outcome.problems.join(u' ').contains(QStringLiteral("2000mm"))) << outcome.problems.join(u' ').toStdString();
  EXPECT_TRUE(QDir(root.filePath(QStringLiteral("out"))).isEmpty());
}

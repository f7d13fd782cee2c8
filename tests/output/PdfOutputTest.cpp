#include "engine/sinks/PdfPageGeometry.h"
#include "platform/ApplicationIdentity.h"
#include "platform/ImageWriter.h"
#include "platform/PdfPages.h"
#include "support/FormFixture.h"
#include "support/PdfTools.h"
#include "support/QtPrinters.h"
#include "support/TestImages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdlib>

// A drop saved as PDF: one file for the drop's pages, read back by poppler's tools.

namespace {

// ---- Where the picture goes on the PDF page ----

struct GeometryCase {
  const char* name;
  QSize pixels;
  const char* paper;
  int dpi;
  QSizeF page;   // points
  QRectF image;  // points, from the top-left
};

const GeometryCase kGeometries[] = {
    {"PixelsAt96DpiWithoutADesign", {600, 300}, "", 0, {450, 225}, {0, 0, 450, 225}},
    {"AWindowPageWithoutDpiIsItsBmpsInches", {640, 480}, "", 0, {480, 360}, {0, 0, 480, 360}},
    {"PixelsAtTheDesignsDpi", {600, 300}, "", 150, {288, 144}, {0, 0, 288, 144}},
    {"AWindowPageAt300Dpi", {640, 480}, "", 300, {153.6, 115.2}, {0, 0, 153.6, 115.2}},
    {"AnUnknownPaperIsNoPaper", {600, 300}, "Napkin", 0, {450, 225}, {0, 0, 450, 225}},
    {"PaperWithoutDpiIsFilledAndCentred", {600, 300}, "A4", 0, {595.276, 841.89}, {0, 272.126, 595.276, 297.638}},
    {"PaperWithDpiKeepsThePrintSize", {600, 300}, "a4", 300, {595.276, 841.89}, {225.638, 384.945, 144, 72}},
    {"AJapanesePhotoPaper", {600, 300}, "L判", 0, {252.283, 360}, {0, 116.929, 252.283, 126.142}},
    {"TooLargeForThePaperIsShrunk", {6000, 3000}, "A4-landscape", 72, {841.89, 595.276}, {0, 87.165, 841.89, 420.945}},
};

class PdfGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(PdfGeometry, PlacesThePictureOnThePage) {
  const GeometryCase& c = GetParam();
  const PdfPageGeometry geometry = pdfPageGeometry(c.pixels, QString::fromUtf8(c.paper), c.dpi);
  EXPECT_NEAR(geometry.page.width(), c.page.width(), 0.01);
  EXPECT_NEAR(geometry.page.height(), c.page.height(), 0.01);
  EXPECT_NEAR(geometry.image.left(), c.image.left(), 0.01);
  EXPECT_NEAR(geometry.image.top(), c.image.top(), 0.01);
  EXPECT_NEAR(geometry.image.width(), c.image.width(), 0.01);
  EXPECT_NEAR(geometry.image.height(), c.image.height(), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Cases, PdfGeometry, ::testing::ValuesIn(kGeometries),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The PDF file ----

// A page showing the JPEG bytes, kept in a file of the folder with a few bytes of something else
// before them, as a spooled page keeps them.
PdfPage pageOf(const QTemporaryDir& folder, const QByteArray& jpeg, QSize pixels, QSizeF page, QRectF image) {
  static int made = 0;
  const QString path = folder.filePath(QStringLiteral(".page%1").arg(++made));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write("before" + jpeg) == jpeg.size() + 6);
  return {path, 6, jpeg.size(), pixels, page, image};
}

// The pages are our JPEG files byte for byte: the PDF adds only its few hundred bytes of
// structure per page, and nothing is encoded twice.
TEST(PdfFile, EmbedsEachPagesJpegUnchanged) {
  QTemporaryDir temp;
  const JpegBytes first = encodeJpegBytes(noiseImage(QSize(120, 90), 1), 80);
  const JpegBytes second = encodeJpegBytes(gradientImage(QSize(90, 120)), 30);
  ASSERT_TRUE(first.error.isEmpty() && second.error.isEmpty());
  const QList<PdfPage> pages{pageOf(temp, first.bytes, {120, 90}, {28.8, 21.6}, {0, 0, 28.8, 21.6}),
                             pageOf(temp, second.bytes, {90, 120}, {21.6, 28.8}, {0, 0, 21.6, 28.8})};
  const QString path = temp.filePath(QStringLiteral("two.pdf"));
  ASSERT_EQ(writePdf(path, pages, {}), QString());

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray pdf = file.readAll();
  EXPECT_TRUE(pdf.contains(first.bytes));
  EXPECT_TRUE(pdf.contains(second.bytes));
  EXPECT_LT(pdf.size() - first.bytes.size() - second.bytes.size(), 2 * 700);
  const PdfInfo info = readPdfInfo(path);
  ASSERT_EQ(info.error, QString());
  EXPECT_EQ(info.pages, 2);
  EXPECT_NEAR(info.firstPageSize.width(), 28.8, 0.01);
  EXPECT_LT(meanChannelDifference(renderPdfPage(path, 2, 300), QImage::fromData(second.bytes).convertToFormat(QImage::Format_RGB32)), 3.0);
}

TEST(PdfFile, AFailedWriteLeavesNothingAndKeepsThePages) {
  QTemporaryDir temp;
  const JpegBytes jpeg = encodeJpegBytes(gradientImage(QSize(40, 30)), 80);
  const QList<PdfPage> pages{pageOf(temp, jpeg.bytes, {40, 30}, {9.6, 7.2}, {0, 0, 9.6, 7.2})};
  const QStringList before = QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  EXPECT_NE(writePdf(temp.filePath(QStringLiteral("missing/one.pdf")), pages, {}), QString());
  EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
  ASSERT_EQ(writePdf(temp.filePath(QStringLiteral("one.pdf")), pages, {}), QString());
  EXPECT_EQ(readPdfInfo(temp.filePath(QStringLiteral("one.pdf"))).pages, 1);
}

// The document information as another reader decodes it: whatever the title holds (characters
// that end or escape a PDF string, Japanese, a character beyond the basic plane) comes back as it
// was given, beside the date and the program.
TEST(PdfFile, TellsItsTitleDateAndProducer) {
  struct Case {
    const char* name;
    QString title;
  };
  const Case cases[] = {
      {"plain", QStringLiteral("Holiday 2026")},
      {"parentheses and backslashes", QStringLiteral("a (b) c\\d\\ ((e) f) \\)")},
      {"unbalanced parentheses", QStringLiteral(")(( x")},
      {"Japanese", QStringLiteral("夏休み (京都) の写真\\一覧")},
      {"beyond the basic plane", QStringLiteral("花火 🎆 2026")},
  };
  const JpegBytes jpeg = encodeJpegBytes(gradientImage(QSize(40, 30)), 80);
  // 09:08:07 at nine hours east of UTC is 00:08:07 UTC.
  const QDateTime created(QDate(2026, 12, 13), QTime(9, 8, 7), Qt::OffsetFromUTC, 9 * 3600);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir temp;
    const QList<PdfPage> pages{pageOf(temp, jpeg.bytes, {40, 30}, {9.6, 7.2}, {0, 0, 9.6, 7.2})};
    const QString path = temp.filePath(QStringLiteral("titled.pdf"));
    ASSERT_EQ(writePdf(path, pages, {c.title, created, QStringLiteral("Pixquilt 1.2.3")}), QString());
    const PdfInfo info = readPdfInfo(path);
    ASSERT_EQ(info.error, QString());
    EXPECT_EQ(info.pages, 1);
    EXPECT_EQ(info.title, c.title);
    EXPECT_EQ(info.producer, QStringLiteral("Pixquilt 1.2.3"));
    EXPECT_EQ(QDateTime::fromString(info.created, Qt::ISODate).toUTC(), created.toUTC()) << info.created.toStdString();
  }
}

// ---- A drop saved as PDF ----

// Pages of 2 × 2 cells of 40 × 30 pixels, each picture one colour filling its cell.
class PdfDrop : public FormFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp.isValid());
    ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("in")));
    ASSERT_TRUE(QDir(temp.path()).mkpath(QStringLiteral("out")));
    store("SizeX", QStringLiteral("80"));
    store("SizeY", QStringLiteral("60"));
    store("ThWidth", QStringLiteral("40"));
    store("ThHeight", QStringLiteral("30"));
    load();
    ASSERT_EQ(form->cellsPerPage(), 4);
    form->textFileName.setText(QStringLiteral("quiltra"));
    form->chooseAutoSaveFormat(PageFormat::Pdf);
  }

  // The pages have no DPI: each is a PDF page at 96 dpi, and rendered at 96 it is its pixels again.
  static constexpr int kPageDpi = 96;

  static QRgb colourOf(int picture) { return qRgb(37 * picture % 256, 255 - 53 * picture % 256, 90 * picture % 256); }

  QStringList pictures(int n) {
    QStringList paths;
    for (int i = 1; i <= n; ++i) {
      QImage image(40, 30, QImage::Format_RGB32);
      image.fill(colourOf(i));
      paths << temp.filePath(QStringLiteral("in/p%1.png").arg(i, 3, 10, QLatin1Char('0')));
      EXPECT_TRUE(image.save(paths.last()));
    }
    return paths;
  }
  QString inFolder(const QString& name) const { return temp.filePath(QStringLiteral("in/") + name); }
  // Whatever the drop left beside the pictures.
  QStringList written() const {
    return QDir(temp.filePath(QStringLiteral("in"))).entryList({QStringLiteral("*"), QStringLiteral(".*")},
                                                                QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot)
        .filter(QRegularExpression(QStringLiteral("^(?!p\\d{3}\\.png$)")));
  }
  // The page holds pictures first .. first + 3 in its cells.
  static void expectCells(const QImage& page, int first) {
    ASSERT_EQ(page.size(), QSize(80, 60));
    for (int cell = 0; cell < 4; ++cell) {
      const QRgb pixel = page.pixel(20 + 40 * (cell % 2), 15 + 30 * (cell / 2));
      const QRgb expected = colourOf(first + cell);
      EXPECT_NEAR(qRed(pixel), qRed(expected), 8) << "cell " << cell;
      EXPECT_NEAR(qGreen(pixel), qGreen(expected), 8) << "cell " << cell;
      EXPECT_NEAR(qBlue(pixel), qBlue(expected), 8) << "cell " << cell;
    }
  }
};

TEST_F(PdfDrop, TwoHundredFilesGiveOnePdfOfFiftyPages) {
  form->Image2_OLEDragDrop(pictures(200), true);
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_TRUE(ui.questions().empty());
  EXPECT_EQ(written(), QStringList{QStringLiteral("quiltra001-050.pdf")});
  const QString pdf = inFolder(QStringLiteral("quiltra001-050.pdf"));
  const PdfInfo info = readPdfInfo(pdf);
  ASSERT_EQ(info.error, QString());
  EXPECT_EQ(info.pages, 50);
  EXPECT_NEAR(info.firstPageSize.width(), 80 * 72.0 / kPageDpi, 0.01);
  EXPECT_NEAR(info.firstPageSize.height(), 60 * 72.0 / kPageDpi, 0.01);
  expectCells(renderPdfPage(pdf, 1, kPageDpi), 1);
  expectCells(renderPdfPage(pdf, 50, kPageDpi), 197);
  EXPECT_EQ(form->textPage.text(), QStringLiteral("51"));
  EXPECT_EQ(form->StatusBar1.panelText(1), QStringLiteral("☆") + pdf + QStringLiteral(" を保存しています｡"));
}

// However the drop ends early, the pages done so far are in the PDF.
enum class Ending { Cancel, CloseWindow };

class PdfDropEndingEarly : public PdfDrop, public ::testing::WithParamInterface<Ending> {};

TEST_P(PdfDropEndingEarly, WritesThePagesDone) {
  // File k's event point is k + 1: the drop ends while file 10 is placed, after two full pages.
  ui.atEventPoint(11, [this] { GetParam() == Ending::Cancel ? form->btnCancel_Click() : form->Form_Unload(); });
  if (GetParam() == Ending::Cancel) ui.answer({false});  // the partly filled third page stays
  form->Image2_OLEDragDrop(pictures(20), true);
  EXPECT_FALSE(ui.unansweredQuestion());
  EXPECT_EQ(written(), QStringList{QStringLiteral("quiltra001-002.pdf")});
  const QString pdf = inFolder(QStringLiteral("quiltra001-002.pdf"));
  EXPECT_EQ(readPdfInfo(pdf).pages, 2);
  expectCells(renderPdfPage(pdf, 2, kPageDpi), 5);
}

INSTANTIATE_TEST_SUITE_P(Endings, PdfDropEndingEarly, ::testing::Values(Ending::Cancel, Ending::CloseWindow),
                         [](const auto& info) { return std::string(info.param == Ending::Cancel ? "Cancel" : "CloseWindow"); });

TEST_F(PdfDrop, APartlyFilledLastPageSavedOnYesJoinsThePdf) {
  ui.answer({true});
  form->Image2_OLEDragDrop(pictures(6), true);
  EXPECT_EQ(written(), QStringList{QStringLiteral("quiltra001-002.pdf")});
  EXPECT_EQ(readPdfInfo(inFolder(QStringLiteral("quiltra001-002.pdf"))).pages, 2);
}

TEST_F(PdfDrop, AnExistingPdfIsReplacedOnlyWhenTheUserSaysSo) {
  const QString pdf = inFolder(QStringLiteral("quiltra001-001.pdf"));
  QFile old(pdf);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("the PDF made before");
  old.close();
  form->chkOverWrite.setValue(0);

  ui.answer({false});
  form->Image2_OLEDragDrop(pictures(4), true);
  ASSERT_EQ(ui.questions().size(), 1u);
  EXPECT_EQ(ui.questions()[0].text, pdf + QStringLiteral("を上書保存しますか？"));
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("the PDF made before"));
  old.close();

  form->textPage.setText(QStringLiteral("1"));
  ui.answer({true});
  form->Image2_OLEDragDrop(pictures(4), true);
  EXPECT_EQ(readPdfInfo(pdf).pages, 1);
}

// The PDF that cannot be written where the pages went may go to another folder; no page is lost.
TEST_F(PdfDrop, AFailedWriteOffersAnotherFolder) {
  ASSERT_TRUE(QDir().mkpath(inFolder(QStringLiteral("quiltra001-001.pdf"))));  // a folder of the PDF's name
  form->chkOverWrite.setValue(1);
  ui.chooseFolders({temp.filePath(QStringLiteral("out"))});
  form->Image2_OLEDragDrop(pictures(4), true);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_TRUE(ui.messages()[0].text.startsWith(inFolder(QStringLiteral("quiltra001-001.pdf")) + QStringLiteral(" を保存できませんでした｡")));
  EXPECT_EQ(ui.folderRequests(), 1);
  EXPECT_EQ(readPdfInfo(temp.filePath(QStringLiteral("out/quiltra001-001.pdf"))).pages, 1);
}

// Declined, the folder question leaves the pages gathered: the next drop's PDF holds them too.
TEST_F(PdfDrop, PagesNotWrittenJoinTheNextDropsPdf) {
  ASSERT_TRUE(QDir().mkpath(inFolder(QStringLiteral("quiltra001-001.pdf"))));
  form->chkOverWrite.setValue(1);
  ui.chooseFolders({QString()});
  const QStringList files = pictures(8);
  form->Image2_OLEDragDrop(files.mid(0, 4), true);
  form->Image2_OLEDragDrop(files.mid(4), true);
  const QString pdf = inFolder(QStringLiteral("quiltra001-002.pdf"));
  EXPECT_EQ(readPdfInfo(pdf).pages, 2);
  expectCells(renderPdfPage(pdf, 1, kPageDpi), 1);
}

// The PDF is titled by its file's name until the design gives it a title; the program and the
// time it was written are in it either way.
TEST_F(PdfDrop, IsTitledByItsNameOrTheDesignAndSignedByTheProgram) {
  form->Image2_OLEDragDrop(pictures(4), true);
  const PdfInfo named = readPdfInfo(inFolder(QStringLiteral("quiltra001-001.pdf")));
  ASSERT_EQ(named.error, QString());
  EXPECT_EQ(named.title, QStringLiteral("quiltra001-001"));
  EXPECT_EQ(named.producer, QStringLiteral("Pixquilt ") + programVersion());
  const QDateTime created = QDateTime::fromString(named.created, Qt::ISODate);
  ASSERT_TRUE(created.isValid()) << named.created.toStdString();
  EXPECT_LT(std::abs(created.secsTo(QDateTime::currentDateTime())), 600);

  PageDesign design = form->pageDesign();
  design.title = QStringLiteral("夏の旅 (2) \\ 京都");
  form->setPageDesign(design);
  form->Image2_OLEDragDrop(pictures(4), true);
  EXPECT_EQ(readPdfInfo(inFolder(QStringLiteral("quiltra002-002.pdf"))).title, design.title);
}

struct PaperCase {
  const char* name;
  const char* paper;
  int dpi;
  QSizeF page;
};

class PdfPaper : public PdfDrop, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(PdfPaper, SizesThePages) {
  PageDesign design = form->pageDesign();
  design.paper = QString::fromLatin1(GetParam().paper);
  design.dpi = GetParam().dpi;
  form->setPageDesign(design);
  form->Image2_OLEDragDrop(pictures(4), true);
  const PdfInfo info = readPdfInfo(inFolder(QStringLiteral("quiltra001-001.pdf")));
  ASSERT_EQ(info.error, QString());
  EXPECT_NEAR(info.firstPageSize.width(), GetParam().page.width(), 0.01);
  EXPECT_NEAR(info.firstPageSize.height(), GetParam().page.height(), 0.01);
}

INSTANTIATE_TEST_SUITE_P(Papers, PdfPaper,
                         ::testing::Values(PaperCase{"NoneAt96Dpi", "", 0, {60, 45}},
                                           PaperCase{"NoneAtTheDesignsDpi", "", 72, {80, 60}},
                                           PaperCase{"A4", "A4", 0, {595.28, 841.89}},
                                           PaperCase{"LetterLandscape", "Letter-landscape", 96, {792, 612}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Drives a Form1 built over a RecordingSource through page designs and checks the pixels it draws.
 * Each test sets paper, grid and PageDesign with layOut, which applies them through btnSet_Click.
 * It then writes pictures into the fixture's temporary folder with solid or picture and places
 * them by a drop or by PutImageInCell. The expected areas come from page_geometry's rects over the
 * form's pageFrame. RecordingSource notes the DrawArea of every pre-decode and load, so a test can
 * check the size a picture was decoded for.
 */
#include "support/FormFixture.h"
#include "support/TaggedPhotos.h"
#include "support/TestImages.h"

#include "engine/page/DesignedFrame.h"
#include "engine/compose/PageText.h"
#include "engine/page/PageGeometry.h"
#include "engine/page/PaperSizes.h"
#include "window/PageDesignEntry.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

// Pages made with a page design, headless: where the background shows, how pictures fit or fill
// their cells, the text bands, and the resolution stored in saved pages.

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kNavy = qRgb(0, 0, 128);
const QRgb kRed = qRgb(220, 20, 20);

// Pixels of the part of the image that are not this colour.
int pixelsOtherThan(const QImage& image, QRgb colour) {
  int count = 0;
  // Alpha is masked off on both sides, so only a difference in red, green or blue counts; a result
  // of 0 means the whole image is that colour.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & 0xffffff) != (colour & 0xffffff);
  return count;
}

// Records what each load was asked for, and hands it through.
class RecordingSource : public PictureSource {
 public:
  // Keeps the area of the latest pre-decode request, then forwards the request to the wrapped
  // DirectPictureSource.
  void expect(const QList<PictureFile>& files, DrawArea area) override {
    expected = area;
    direct.expect(files, area);
  }
  LoadResult load(const PictureFile& file, DrawArea area) override {
    // Every load is appended, so asked.back() is the area of the most recent load.
    asked.push_back(area);
    return direct.load(file, area);
  }
  DrawArea expected;
  std::vector<DrawArea> asked;

 private:
  DirectPictureSource direct;
};

}  // namespace

class DesignedPage : public FormFixture {
 protected:
  void SetUp() override {
    // Replaces the fixture's form with one that reads its pictures through recording, and loads it
    // before any test lays out a page.
    form = std::make_unique<Form1>(ui, settings, recording);
    load();
  }
  // recording is a member of this derived class, so it is destroyed before the fixture's own form
  // member; resetting form here keeps the form from outliving it.
  void TearDown() override { form.reset(); }  // before the source it holds goes

  void layOut(QSize page, QSize grid, const PageDesign& design) {
    // grid.width goes to textTATE as the column count and grid.height to textYOKO as the row
    // count: {2, 1} on a page 406 across gives two cells side by side. The design is set before
    // btnSet_Click applies the fields.
    form->CmbSettei.setListIndex(0);
    form->textSizeX.setText(QString::number(page.width()));
    form->textSizeY.setText(QString::number(page.height()));
    form->textTATE.setText(QString::number(grid.width()));
    form->textYOKO.setText(QString::number(grid.height()));
    form->setPageDesign(design);
    form->btnSet_Click();
  }
  QString picture(const QString& name, const QImage& image) {
    // A failed save only records a non-fatal expectation failure; the path is returned regardless.
    const QString path = tempPath(name);
    EXPECT_TRUE(image.save(path));
    return path;
  }
  QString solid(const QString& name, QSize size, QRgb colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return picture(name, image);
  }
  page_geometry::PageFrame frame() const { return form->pageFrame(); }
  const QImage& canvas() const { return form->PicThumDest.image(); }

  RecordingSource recording;
};

TEST_F(DesignedPage, GapsAndMarginShowTheBackground) {
  PageDesign design;
  design.gap = 10;
  design.margin = 20;
  design.background = QColor(kWhite);
  layOut({640, 480}, {2, 2}, design);
  // 600 across less one gap, in two: 295; 440 down less one gap: 215. Pictures of that aspect.
  const QString path = solid(QStringLiteral("red.png"), {295 * 2, 215 * 2}, kRed);
  form->Image2_OLEDragDrop({path, path, path}, true);
  ASSERT_EQ(form->cellCount(), 3);

  // Cell 3 is the bottom right one: x = 20 margin + 295 + 10 gap = 325, y = 20 + 215 + 10 = 245.
  // Only three pictures are dropped, so it stays empty.
  EXPECT_EQ(page_geometry::cellRect(frame(), 3), QRect(325, 245, 295, 215));
  EXPECT_TRUE(isFilledWith(canvas().copy(0, 0, 640, 20), kWhite)) << "top margin";
  EXPECT_TRUE(isFilledWith(canvas().copy(0, 460, 640, 20), kWhite)) << "bottom margin";
  EXPECT_TRUE(isFilledWith(canvas().copy(0, 0, 20, 480), kWhite)) << "left margin";
  EXPECT_TRUE(isFilledWith(canvas().copy(620, 0, 20, 480), kWhite)) << "right margin";
  EXPECT_TRUE(isFilledWith(canvas().copy(315, 20, 10, 440), kWhite)) << "gap between the columns";
  EXPECT_TRUE(isFilledWith(canvas().copy(20, 235, 600, 10), kWhite)) << "gap between the rows";
  EXPECT_TRUE(isFilledWith(canvas().copy(20, 20, 295, 215), kRed));
  EXPECT_TRUE(isFilledWith(canvas().copy(325, 20, 295, 215), kRed));
  EXPECT_TRUE(isFilledWith(canvas().copy(325, 245, 295, 215), kWhite)) << "the empty cell";
}

TEST_F(DesignedPage, FitLeavesBandsOfTheBackground) {
  PageDesign design;
  design.background = QColor(kNavy);
  design.margin = 4;
  layOut({408, 208}, {1, 1}, design);  // one cell of 400 x 200
  // A margin of 4 leaves one cell of 400 x 200. The 50 x 50 square fitted into it scales to 200 x
  // 200 and is centred, leaving bands of (400 - 200) / 2 = 100 at x 4 and x 304.
  ASSERT_EQ(form->PutImageInCell(solid(QStringLiteral("square.png"), {50, 50}, kRed), 0), 0);
  EXPECT_TRUE(isFilledWith(canvas().copy(4, 4, 100, 200), kNavy)) << "left band";
  EXPECT_TRUE(isFilledWith(canvas().copy(104, 4, 200, 200), kRed));
  EXPECT_TRUE(isFilledWith(canvas().copy(304, 4, 100, 200), kNavy)) << "right band";
}

TEST_F(DesignedPage, FillCoversTheCellWithThePictureCentred) {
  PageDesign design;
  design.background = QColor(kWhite);
  design.fitting = PageDesign::Fitting::Fill;
  design.gap = 6;
  layOut({406, 100}, {2, 1}, design);  // cells of 200 x 100
  // Wider than the cell: blue on the left, green on the right, their border the picture's centre.
  QImage wide(600, 100, QImage::Format_RGB32);
  wide.fill(qRgb(0, 0, 255));
  for (int y = 0; y < 100; ++y)
    for (int x = 300; x < 600; ++x) wide.setPixel(x, y, qRgb(0, 255, 0));
  // Cells are (406 - 6) / 2 = 200 wide, and the second starts at 206. Filling 200 x 100 with a 600
  // x 100 picture keeps the scale at 1 and crops to x 200..400, so the cell shows blue in its
  // first 100 columns and green in the rest.
  ASSERT_EQ(form->PutImageInCell(picture(QStringLiteral("wide.png"), wide), 1), 0);
  const QRect cell = page_geometry::cellRect(frame(), 1);
  ASSERT_EQ(cell, QRect(206, 0, 200, 100));
  const QImage drawn = canvas().copy(cell);
  // A blue or green pixel counts once in the sum and any other colour counts twice, so the sum
  // equals the cell's area only when every pixel is one of the two.
  EXPECT_EQ(pixelsOtherThan(drawn, qRgb(0, 0, 255)) + pixelsOtherThan(drawn, qRgb(0, 255, 0)) -
                drawn.width() * drawn.height(),
            0)
      << "the cell holds only the picture's two colours: no band, no background";
  EXPECT_TRUE(isFilledWith(drawn.copy(0, 0, 100, 100), qRgb(0, 0, 255)));
  EXPECT_TRUE(isFilledWith(drawn.copy(100, 0, 100, 100), qRgb(0, 255, 0)));
  EXPECT_TRUE(isFilledWith(canvas().copy(200, 0, 6, 100), kWhite)) << "the gap";
  // Fill asks the load for the full cell with the flag set; the caption test below, under the
  // default fitting, expects the flag false.
  EXPECT_EQ(recording.asked.back(), DrawArea(QSize(200, 100), true));
}

TEST_F(DesignedPage, CaptionIsWrittenUnderThePictureInAContrastingColour) {
  for (const QRgb background : {kWhite, kNavy}) {
    SCOPED_TRACE(background == kWhite ? "on white" : "on navy");
    PageDesign design;
    design.background = QColor(background);
    design.caption = QStringLiteral("{stem}-{n} 写真");
    design.captionSize = 16;
    layOut({400, 600}, {2, 2}, design);  // two pictures leave the page open
    const QString first = solid(QStringLiteral("first.png"), {200, 100}, kRed);
    const QString second = solid(QStringLiteral("second.png"), {200, 100}, kRed);
    form->Image2_OLEDragDrop({first, second}, true);
    // Cells are 200 x 300. A captionSize of 16 gives a band 24 high at the bottom of cell 1,
    // starting at y 300 - 24 = 276.
    const QRect band = page_geometry::captionRect(frame(), 1);
    ASSERT_EQ(band, QRect(200, 300 - 24, 200, 24));
    const QImage written = canvas().copy(band);
    const int textPixels = pixelsOtherThan(written, background);
    EXPECT_GT(textPixels, 40) << "the caption band is blank";
    // Between 40 pixels and half the band: some text is there, but the band is not flooded with
    // ink.
    EXPECT_LT(textPixels, band.width() * band.height() / 2);
    // The strongest ink is the contrasting colour.
    int strongest = background == kWhite ? 255 : 0;
    // On white the darkest grey must reach 0, and on navy the brightest must reach 255, so full
    // black or full white ink appears somewhere in the text.
    for (int y = 0; y < written.height(); ++y)
      for (int x = 0; x < written.width(); ++x)
        strongest = background == kWhite ? std::min(strongest, qGray(written.pixel(x, y))) : std::max(strongest, qGray(written.pixel(x, y)));
    EXPECT_EQ(strongest, background == kWhite ? 0 : 255);
    // Exactly the text the template gives for the second picture of the drop.
    QImage expected(band.size(), QImage::Format_RGB32);
    // {stem} gives second from second.png and {n} gives 2, its place in the drop. The band must
    // equal drawTextLines' output pixel for pixel with the same background and style.
    drawTextLines(expected, expected.rect(), QStringLiteral("second-2 写真"), background, TextStyle(16));
    EXPECT_EQ(written, expected);
    // The picture keeps the area above the band.
    EXPECT_EQ(recording.asked.back(), DrawArea(QSize(200, 300 - 24), false));
    EXPECT_EQ(recording.expected, recording.asked.back()) << "decoded ahead for the size it is drawn at";
  }
}

// The metadata tokens draw exactly the caption typed out by hand.
TEST_F(DesignedPage, CaptionFromMetadataIsTheSameTextTyped) {
  QString why;
  // Uses the first tagged format with fullTags(); why receives the reason when the tagged file
  // cannot be made.
  const QString path = taggedPicture(taggedFormats().first(), fullTags(), &why);
  ASSERT_FALSE(path.isEmpty()) << why.toStdString();
  PageDesign design;
  design.background = QColor(kWhite);
  design.captionSize = 14;
  design.caption = QStringLiteral("{camera} {lens} {exposure} {aperture} {iso} {focal} {rating}");
  layOut({400, 300}, {1, 1}, design);
  ASSERT_EQ(form->PutImageInCell(path, 0), 0);
  const QImage fromTokens = canvas().copy();
  // This literal is what the seven tokens must expand to for fullTags(), so a change to those tags
  // or to token formatting must be mirrored here.
  design.caption = QStringLiteral("Canon EOS 5D EF35mm f/2 1/250 s f/2.8 ISO 400 35 mm ★★★☆☆");
  layOut({400, 300}, {1, 1}, design);
  ASSERT_EQ(form->PutImageInCell(path, 0), 0);
  EXPECT_EQ(fromTokens, canvas());
}

// A caption whose tokens all come out empty keeps its band, blank, and moves nothing else.
TEST_F(DesignedPage, CaptionOfMissingMetadataLeavesItsBandBlank) {
  const QString path = solid(QStringLiteral("untagged.png"), {200, 100}, kRed);
  PageDesign design;
  design.background = QColor(kNavy);
  design.caption = QStringLiteral("{camera}{gps}");
  layOut({200, 150}, {1, 1}, design);
  ASSERT_EQ(form->PutImageInCell(path, 0), 0);
  const QImage fromTokens = canvas().copy();
  EXPECT_TRUE(isFilledWith(fromTokens.copy(page_geometry::captionRect(frame(), 0)), kNavy));
  // A single space is a non-empty template that draws nothing visible. An equal canvas therefore
  // shows that the empty tokens reserved the same band and left the picture area unchanged.
  design.caption = QStringLiteral(" ");
  layOut({200, 150}, {1, 1}, design);
  ASSERT_EQ(form->PutImageInCell(path, 0), 0);
  EXPECT_EQ(fromTokens, canvas());
}

// {pages} is the drop's last page: six files on four cells from page 1 reach page 2, and a
// second drop going on from there is counted from the page it begins on.
TEST_F(DesignedPage, PagesIsTheLastPageTheDropReaches) {
  PageDesign design;
  design.background = QColor(kWhite);
  design.caption = QStringLiteral("{page} / {pages}");
  design.captionSize = 16;
  layOut({400, 600}, {2, 2}, design);
  QStringList six;
  for (int i = 1; i <= 6; ++i) six << solid(QStringLiteral("p%1.png").arg(i), {200, 100}, kRed);
  const auto captionShows = [&](int cell, const QString& text) {
    const QRect band = page_geometry::captionRect(frame(), cell);
    QImage expected(band.size(), QImage::Format_RGB32);
    drawTextLines(expected, expected.rect(), text, kWhite, TextStyle(16));
    EXPECT_EQ(canvas().copy(band), expected) << text.toStdString();
  };
  ui.answer({false});  // the partly filled second page stays
  form->Image2_OLEDragDrop(six, true);
  // Six files on four cells fill page 1, then p5 and p6 take cells 0 and 1 of page 2. The page
  // shown therefore has two filled cells, and cell 1 reads 2 / 2.
  ASSERT_EQ(form->cellCount(), 2);
  captionShows(1, QStringLiteral("2 / 2"));
  ui.answer({false});
  form->Image2_OLEDragDrop(six.mid(0, 5), true);  // two cells left on page 2, then four on page 3
  // Two of the five files finish page 2 and the other three fill cells 0 to 2 of page 3, so cell 2
  // carries 3 / 3.
  ASSERT_EQ(form->cellCount(), 3);
  captionShows(2, QStringLiteral("3 / 3"));
}

TEST_F(DesignedPage, LongCaptionIsCutShortWithinItsCell) {
  PageDesign design;
  design.background = QColor(kWhite);
  // Two hundred wide characters after the name cannot fit in a cell 200 across.
  design.caption = QStringLiteral("{name} ") + QString(200, u'長');
  layOut({400, 150}, {2, 1}, design);
  ASSERT_EQ(form->PutImageInCell(solid(QStringLiteral("a.png"), {100, 100}, kRed), 0), 0);
  // The whole right cell, x 200 to 400, must stay white: the caption is clipped to its own cell,
  // yet its band still gets ink.
  EXPECT_TRUE(isFilledWith(canvas().copy(200, 0, 200, 150), kWhite)) << "the caption ran into the next cell";
  EXPECT_GT(pixelsOtherThan(canvas().copy(page_geometry::captionRect(frame(), 0)), kWhite), 40);
}

TEST_F(DesignedPage, HeaderAndFooterAreWrittenWithThePage) {
  PageDesign design;
  design.background = QColor(kWhite);
  design.header = QStringLiteral("ﾍﾟｰｼﾞ {page} {folder}");
  design.footer = QStringLiteral("{today}");
  design.captionSize = 20;
  layOut({300, 300}, {1, 2}, design);
  // Set after layOut so that {page} reads 7 when the picture's page is drawn.
  form->textPage.setText(QStringLiteral("7"));
  ASSERT_EQ(form->PutImageInCell(solid(QStringLiteral("a.png"), {300, 120}, kRed), 0), 0);
  const QRect header = page_geometry::headerRect(frame()), footer = page_geometry::footerRect(frame());
  // Both bands are 30 high, one and a half times the captionSize of 20, just as a size of 16 gave
  // a caption band of 24. The two rows share 300 - 60 = 240, so each is 120 high, and the first
  // begins under the header.
  EXPECT_EQ(header, QRect(0, 0, 300, 30));
  EXPECT_EQ(footer, QRect(0, 270, 300, 30));
  EXPECT_GT(pixelsOtherThan(canvas().copy(header), kWhite), 60) << "no header text";
  EXPECT_GT(pixelsOtherThan(canvas().copy(footer), kWhite), 60) << "no footer text";
  EXPECT_EQ(page_geometry::cellRect(frame(), 0), QRect(0, 30, 300, 120));
}

TEST_F(DesignedPage, DefaultDesignAsksForTheCellFieldsSize) {
  // A 641 x 479 page in a two by two grid gives 320 x 240 cells, with the odd pixel dropped. With
  // no design, both the pre-decode and the load ask for the plain cell size.
  layOut({641, 479}, {2, 2}, PageDesign());
  const QString path = solid(QStringLiteral("a.png"), {30, 20}, kRed);
  form->Image2_OLEDragDrop({path}, true);
  EXPECT_EQ(recording.expected, DrawArea(QSize(320, 240)));
  EXPECT_EQ(recording.asked.back(), DrawArea(QSize(320, 240)));
}

namespace {

QByteArray fileBytes(const QString& path) {
  // An unreadable file yields an empty array, which the size assertions then stop on.
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST_F(DesignedPage, A4At300DpiIsStoredInTheSavedPages) {
  // A4 at 300 dpi: 210 mm / 25.4 x 300 = 2480.3 and 297 mm gives 3507.9, rounded to 2480 x 3508.
  ASSERT_TRUE(applyPaper(*form, QStringLiteral("A4"), 300));
  form->textTATE.setText(QStringLiteral("1"));
  form->textYOKO.setText(QStringLiteral("1"));
  form->textFolder.setText(QDir::toNativeSeparators(temp.path()) + QDir::separator());
  form->btnSet_Click();
  EXPECT_EQ(canvas().size(), QSize(2480, 3508));
  form->PutImageInCell(solid(QStringLiteral("a.png"), {40, 30}, kRed), 0);
  form->chkOverWrite.setValue(1);
  ASSERT_EQ(form->btnJPG_Click(), Form1::SaveOutcome::Written);
  ASSERT_EQ(form->btnBMP_Click(), Form1::SaveOutcome::Written);
  // MakeSaveName(1) gives the base name both saved files share; each format adds its own
  // extension.
  const QString base = form->MakeSaveName(1);

  const QByteArray jpeg = fileBytes(base + QStringLiteral(".jpg"));
  ASSERT_GT(jpeg.size(), 20);
  // The JFIF APP0 segment follows the SOI marker at bytes 0-1. After its length at 4-5 and its
  // identifier at 6-10 come the version, the units byte at 13, and the big-endian X and Y
  // densities at 14 and 16.
  ASSERT_EQ(jpeg.mid(2, 2), QByteArray("\xff\xe0", 2)) << "JFIF segment first";
  ASSERT_EQ(jpeg.mid(6, 5), QByteArray("JFIF\0", 5));
  EXPECT_EQ(int(jpeg[13]), 1) << "density in dots per inch";
  EXPECT_EQ(qFromBigEndian<quint16>(jpeg.constData() + 14), 300);
  EXPECT_EQ(qFromBigEndian<quint16>(jpeg.constData() + 16), 300);
  EXPECT_EQ(QImage(base + QStringLiteral(".jpg")).size(), QSize(2480, 3508));

  const QByteArray bmp = fileBytes(base + QStringLiteral(".bmp"));
  ASSERT_GT(bmp.size(), 54);
  // Offsets 38 and 42 hold the horizontal and vertical resolution in the BITMAPINFOHEADER that
  // follows the 14-byte file header. 300 / 0.0254 = 11811.02, stored as 11811.
  EXPECT_EQ(qFromLittleEndian<qint32>(bmp.constData() + 38), 11811) << "300 dpi in pixels per metre";
  EXPECT_EQ(qFromLittleEndian<qint32>(bmp.constData() + 42), 11811);
}

TEST_F(DesignedPage, WithoutDpiTheJpegDensityStaysUnset) {
  layOut({64, 48}, {1, 1}, PageDesign());
  form->textFolder.setText(QDir::toNativeSeparators(temp.path()) + QDir::separator());
  ASSERT_EQ(form->btnJPG_Click(), Form1::SaveOutcome::Written);
  const QByteArray jpeg = fileBytes(form->MakeSaveName(1) + QStringLiteral(".jpg"));
  ASSERT_GT(jpeg.size(), 20);
  EXPECT_EQ(int(jpeg[13]), 0) << "no unit, as pages have always been written";
  // With units 0 the density gives only the pixel aspect ratio, 1:1 here.
  EXPECT_EQ(qFromBigEndian<quint16>(jpeg.constData() + 14), 1);
}

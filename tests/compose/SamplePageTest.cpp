#include "support/FormFixture.h"
#include "support/TestImages.h"

#include "engine/compose/SamplePage.h"

// The preview's sample page is made by the very drawing that makes real pages: the same photograph
// dropped into every cell of the window's page gives the same pixels.

namespace {

struct SampleCase {
  const char* name;
  QSize page;
  QSize grid;
  PageDesign design;
};

// A failing row shows its name, not its bytes.
void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.name; }

PageDesign designed(int gap, int margin, QRgb background, PageDesign::Fitting fitting, const char* caption,
                    const char* header, const char* footer) {
  PageDesign design;
  design.gap = gap;
  design.margin = margin;
  design.background = QColor(background);
  design.fitting = fitting;
  design.caption = QString::fromUtf8(caption);
  design.header = QString::fromUtf8(header);
  design.footer = QString::fromUtf8(footer);
  design.captionSize = 14;
  return design;
}

class SamplePageMatchesTheWindow : public FormFixture, public ::testing::WithParamInterface<SampleCase> {};

}  // namespace

TEST_P(SamplePageMatchesTheWindow, PixelForPixel) {
  const SampleCase& c = GetParam();
  load();
  const QImage photo = noiseImage({300, 200}, 9);
  const QString path = tempPath(QStringLiteral("photo.png"));
  ASSERT_TRUE(photo.save(path));
  form->CmbSettei.setListIndex(0);
  form->textSizeX.setText(QString::number(c.page.width()));
  form->textSizeY.setText(QString::number(c.page.height()));
  form->textTATE.setText(QString::number(c.grid.width()));
  form->textYOKO.setText(QString::number(c.grid.height()));
  form->setPageDesign(c.design);
  // A drop fills all but the last cell (a full page would be turned), which is placed by hand.
  const int cells = c.grid.width() * c.grid.height();
  form->Image2_OLEDragDrop(QStringList(cells - 1, path), true);
  ASSERT_EQ(form->cellCount(), cells - 1);
  ASSERT_EQ(form->PutImageInCell(path, std::int16_t(cells - 1)), 0);

  const QImage sample = samplePage(c.design, c.page, c.grid.width(), c.grid.height(), photo);
  ASSERT_EQ(sample.size(), form->PicThumDest.image().size());
  EXPECT_EQ(sample, form->PicThumDest.image());
}

INSTANTIATE_TEST_SUITE_P(
    Designs, SamplePageMatchesTheWindow,
    ::testing::Values(SampleCase{"Plain", {641, 479}, {3, 2}, PageDesign()},
                      SampleCase{"GapsMarginFill", {500, 400}, {2, 2},
                                 designed(7, 11, qRgb(0, 0, 128), PageDesign::Fitting::Fill, "", "", "")},
                      // Only tokens whose values the sample and the file share: the size, number, page.
                      SampleCase{"Texts", {600, 500}, {3, 2},
                                 designed(4, 8, qRgb(255, 255, 255), PageDesign::Fitting::Fit, "{w}×{h} #{n}",
                                          "ﾍﾟｰｼﾞ {page}", "- {page} -")}),
    [](const ::testing::TestParamInfo<SampleCase>& info) { return std::string(info.param.name); });

namespace {

// The default design with one drawing option changed.
template <typename Change>
PageDesign with(Change change) {
  PageDesign design;
  change(design);
  return design;
}

}  // namespace

// Each option of the design on its own, so that whatever a page draws of it the preview must draw
// too. The texts use {n} and {page}, which the sample and the dropped file share.
INSTANTIATE_TEST_SUITE_P(
    EachOption, SamplePageMatchesTheWindow,
    ::testing::Values(
        SampleCase{"Gap", {500, 400}, {3, 2}, with([](PageDesign& d) { d.gap = 9; })},
        SampleCase{"Margin", {500, 400}, {3, 2}, with([](PageDesign& d) { d.margin = 13; })},
        SampleCase{"Background", {500, 400}, {3, 2}, with([](PageDesign& d) {
                     d.gap = 5;
                     d.background = QColor(20, 120, 60);
                   })},
        SampleCase{"Fit", {300, 500}, {2, 2}, with([](PageDesign& d) { d.fitting = PageDesign::Fitting::Fit; })},
        SampleCase{"FillCropCentre", {300, 500}, {2, 2}, with([](PageDesign& d) {
                     d.fitting = PageDesign::Fitting::Fill;
                     d.crop = PageDesign::Crop::Centre;
                   })},
        SampleCase{"FillCropAttention", {300, 500}, {2, 2}, with([](PageDesign& d) {
                     d.fitting = PageDesign::Fitting::Fill;
                     d.crop = PageDesign::Crop::Attention;
                   })},
        // Longer than three lines of its cell: wrapped, then cut short.
        SampleCase{"CaptionOfAFewLines", {400, 500}, {2, 2}, with([](PageDesign& d) {
                     d.caption = QStringLiteral("ﾊﾞﾝｺﾞｳ {n} ﾉ ｼｬｼﾝ. ").repeated(12);
                     d.captionLines = 3;
                   })},
        SampleCase{"CaptionSize", {500, 400}, {2, 2}, with([](PageDesign& d) {
                     d.caption = QStringLiteral("#{n}");
                     d.captionSize = 23;
                   })},
        SampleCase{"Font", {500, 400}, {2, 2}, with([](PageDesign& d) {
                     d.caption = QStringLiteral("#{n} ({page})");
                     d.font = QStringLiteral("DejaVu Serif");
                   })},
        SampleCase{"TextColour", {500, 400}, {2, 2}, with([](PageDesign& d) {
                     d.caption = QStringLiteral("#{n}");
                     d.textColour = QColor(240, 200, 20);
                   })},
        SampleCase{"Header", {500, 400}, {2, 2}, with([](PageDesign& d) { d.header = QStringLiteral("ﾍﾟｰｼﾞ {page}"); })},
        SampleCase{"Footer", {500, 400}, {2, 2}, with([](PageDesign& d) { d.footer = QStringLiteral("- {page} -"); })},
        SampleCase{"FrameLine", {500, 400}, {3, 2}, with([](PageDesign& d) { d.frame = 3; })},
        SampleCase{"FrameColour", {500, 400}, {3, 2}, with([](PageDesign& d) {
                     d.frame = 2;
                     d.frameColour = QColor(200, 30, 30);
                   })},
        SampleCase{"FrameLineOfFilledCells", {500, 400}, {3, 2}, with([](PageDesign& d) {
                     d.gap = 6;
                     d.fitting = PageDesign::Fitting::Fill;
                     d.frame = 5;
                     d.frameColour = QColor(250, 250, 0);
                   })}),
    [](const ::testing::TestParamInfo<SampleCase>& info) { return std::string(info.param.name); });

TEST(SamplePage, GridWithoutCellsIsTheBackground) {
  PageDesign design;
  design.background = QColor(Qt::white);
  const QImage page = samplePage(design, {40, 30}, 0, 2, QImage(10, 10, QImage::Format_RGB32));
  EXPECT_EQ(page.size(), QSize(40, 30));
  EXPECT_TRUE(isFilledWith(page, qRgb(255, 255, 255)));
}

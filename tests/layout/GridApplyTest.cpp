/*
 * Checks the page-layout arithmetic in two ways: the pure functions dropArea and previewPlacement
 * against worked numbers, and the form through FormFixture, where load() sets it up and
 * btnSet_Click applies the grid typed into its fields. A grid that is accepted empties the canvas
 * and the cell count, clears the edited flag and disables the save buttons. A refused grid shows
 * one message and changes none of that. Cells that round to zero leave nothing to drop on, with
 * status panel 1 saying what to change, and the preview lines in Picture1 follow the column and
 * row fields as they are typed.
 */
#include "engine/page/GridGeometry.h"
#include "support/FormFixture.h"

using grid_geometry::dropArea;
using grid_geometry::previewPlacement;

// FrmPic is 4335 x 2895 twips: 289 x 193 pixels.
constexpr float kFrameW = 289, kFrameH = 193;

// The frame is wider than 4:3, so its height is the limit, and the width that is left over is
// split equally on the left and the right.
TEST(DropArea, DefaultPageFillsTheFrameHeightAndIsCentredAcross) {
  const QRectF area = dropArea(640, 480, kFrameW, kFrameH);
  EXPECT_FLOAT_EQ(area.height(), 193.0f);
  EXPECT_NEAR(area.width(), 257.333, 1e-3);  // 193 high at 4:3
  EXPECT_NEAR(area.left(), 15.833, 1e-3);   // (289 - 257.333) / 2
  EXPECT_FLOAT_EQ(area.top(), 0.0f);
}

// Scaling also enlarges: a 100 x 100 picture grows to 193 x 193, which leaves (289 - 193) / 2 = 48
// on the left.
TEST(DropArea, SmallPictureIsEnlargedToFillTheFrame) {
  const QRectF area = dropArea(100, 100, kFrameW, kFrameH);
  EXPECT_FLOAT_EQ(area.height(), 193.0f);
  EXPECT_FLOAT_EQ(area.width(), 193.0f);
  EXPECT_FLOAT_EQ(area.left(), 48.0f);
}

// A zero side gives zero extent in that direction, and even with both sides zero the left edge
// must still be a finite number rather than the result of dividing by zero.
TEST(DropArea, ZeroSizesShowNothingInThatDimension) {
  EXPECT_EQ(dropArea(640, 0, kFrameW, kFrameH).height(), 0.0);
  EXPECT_EQ(dropArea(0, 480, kFrameW, kFrameH).width(), 0.0);
  const QRectF none = dropArea(0, 0, kFrameW, kFrameH);
  EXPECT_TRUE(none.isEmpty());
  EXPECT_TRUE(std::isfinite(none.left()));
}

// Source pixel size and the rectangle previewPlacement is expected to return for it.
struct PreviewCase {
  const char* name;
  int sx, sy;
  float left, top, width, height;
};

class PreviewPlacement : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(PreviewPlacement, KeepsTheAspectInsideA1600TwipBox) {
  const auto& c = GetParam();
  // The picture is fitted into a 1600 by 1600 box that sits at 407.5 across, which is (2415 -
  // 1600) / 2, and 207.5 down, and it is centred within that box.
  const QRectF place = previewPlacement(c.sx, c.sy, 2415, 1935);
  EXPECT_NEAR(place.left(), c.left, 0.01);
  EXPECT_NEAR(place.top(), c.top, 0.01);
  EXPECT_NEAR(place.width(), c.width, 0.01);
  EXPECT_NEAR(place.height(), c.height, 0.01);
}

// Each row is the box corner plus the centring offset: WidePage fits as 1600 x 1200, so its top is
// 207.5 + (1600 - 1200) / 2 = 407.5. A zero side sits at the middle of the box, as in NoHeight,
// whose top is 207.5 + 800 = 1007.5.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, PreviewPlacement,
                         ::testing::Values(PreviewCase{"WidePage", 640, 480, 407.5f, 407.5f, 1600, 1200},
                                           PreviewCase{"TallPage", 480, 640, 607.5f, 207.5f, 1200, 1600},
                                           PreviewCase{"SquarePage", 500, 500, 407.5f, 207.5f, 1600, 1600},
                                           PreviewCase{"NoHeight", 640, 0, 407.5f, 1007.5f, 1600, 0},
                                           PreviewCase{"NoWidth", 0, 480, 1207.5f, 207.5f, 0, 1600}),
                         [](const auto& info) { return std::string(info.param.name); });

using GridApply = FormFixture;

TEST_F(GridApply, EmptiesTheCanvasCountsCellsAndDisablesTheSaveButtons) {
  load();
  fillCells(3);
  form->PicThumDest.imageForDrawing().fill(Qt::white);
  form->btnJPG.setEnabled(true);
  form->btnBMP.setEnabled(true);
  form->textPage.setText(QStringLiteral("5"));
  // The loaded grid is 2 x 2. Going to 3 columns with the 2 rows kept must give 3 x 2 = 6 cells
  // once applied.
  form->textTATE.setText(QStringLiteral("3"));
  ASSERT_TRUE(form->settingsDirty());

  form->btnSet_Click();
  EXPECT_EQ(form->cellsPerPage(), 6);
  EXPECT_EQ(form->cellCount(), 0);
  EXPECT_FALSE(form->settingsDirty());
  EXPECT_FALSE(form->btnJPG.enabled());
  EXPECT_FALSE(form->btnBMP.enabled());
  // The page number is not part of the grid, so applying leaves it as it was typed.
  EXPECT_EQ(form->textPage.text(), "5");
  // The white fill must be gone: the applied canvas starts out black.
  EXPECT_EQ(form->PicThumDest.image().pixel(10, 10), qRgb(0, 0, 0));
  EXPECT_EQ(form->Image2.shownBox(), &form->PicThumDest);
}

TEST_F(GridApply, ZeroHeightCanvasNeitherCrashesNorShowsAnything) {
  load();
  form->textSizeY.setText(QStringLiteral("1"));  // cell height 1 / 2 = 0.5, which rounds to 0
  form->CmbSettei.setListIndex(1);
  form->textYOKO.setText(QStringLiteral("3"));  // thumbnail mode: picture height 3 x 0
  // In cell mode the page height is worked out from the cells, 3 rows of 0, so the field that was
  // typed as 1 now reads 0.
  ASSERT_EQ(form->textSizeY.text(), "0");
  // Applying still goes ahead and clears the edited flag, but it makes no image at all instead of
  // one that is 0 high.
  form->btnSet_Click();
  EXPECT_EQ(form->Image2.height(), 0.0f);
  EXPECT_TRUE(form->PicThumDest.image().isNull());
  // In this mode the cell size is what the user types.
  EXPECT_EQ(form->StatusBar1.panelText(1), "！！ｻﾑﾈｲﾙの高さが 0 なのでﾄﾞﾛｯﾌﾟできません｡ｻﾑﾈｲﾙの高さを 1 以上にして下さい｡");
  EXPECT_FALSE(form->settingsDirty());
  // Redrawing the preview also has to cope with the zero height and leave it at 0.
  form->DrawLayoutPreview();
  EXPECT_EQ(form->Picture1.height(), 0.0f);
}

struct ZeroCell {
  const char* name;
  const char* field;
  const char* value;
  const char* note;
};

class ZeroCells : public FormFixture, public ::testing::WithParamInterface<ZeroCell> {};

// The drop area vanishes and drops are refused: panel 1 says why and what to change, until the
// grid is fixed.
TEST_P(ZeroCells, SayWhyNothingCanBeDroppedUntilTheGridIsFixed) {
  const auto& c = GetParam();
  load();
  // With 3 columns and the loaded 2 rows, a page 1 pixel wide or high leaves cells of 1 / 3 or 1 /
  // 2 of a pixel, both of which round to 0.
  form->textTATE.setText(QStringLiteral("3"));
  // control() finds the field by its name, and every row of the table names a text box.
  static_cast<TextBox*>(form->control(QString::fromLatin1(c.field)))->setText(QString::fromLatin1(c.value));
  form->btnSet_Click();
  EXPECT_EQ(form->StatusBar1.panelText(1), QString::fromUtf8(c.note));

  // Recovery comes in two applied steps, first a 1 x 1 grid and then a 640 x 480 page, after which
  // panel 1 must be back to its usual prompt.
  form->textTATE.setText(QStringLiteral("1"));
  form->textYOKO.setText(QStringLiteral("1"));
  form->btnSet_Click();
  form->textSizeX.setText(QStringLiteral("640"));
  form->textSizeY.setText(QStringLiteral("480"));
  form->btnSet_Click();
  EXPECT_EQ(form->StatusBar1.panelText(1), "●上の黒いｳｲﾝﾄﾞｳに画像ﾌｧｲﾙをﾄﾞﾛｯﾌﾟして下さい｡");
}

INSTANTIATE_TEST_SUITE_P(
    Table, ZeroCells,
    ::testing::Values(
        ZeroCell{"PictureNarrowerThanTheColumns", "textSizeX", "1",
                 "！！ｻﾑﾈｲﾙの幅が 0 なのでﾄﾞﾛｯﾌﾟできません｡総画素の幅を横枚数以上にして下さい｡"},
        ZeroCell{"PictureLowerThanTheRows", "textSizeY", "1",
                 "！！ｻﾑﾈｲﾙの高さが 0 なのでﾄﾞﾛｯﾌﾟできません｡総画素の高さを縦枚数以上にして下さい｡"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedGrid {
  const char* name;
  const char* sizeX;
  const char* sizeY;
  const char* columns;
  const char* rows;
  const char* messagePart;
};

class RefusedGrids : public FormFixture, public ::testing::WithParamInterface<RefusedGrid> {};

TEST_P(RefusedGrids, KeepThePreviousCanvasAndTheEditedFlag) {
  const auto& c = GetParam();
  load();
  fillCells(2);
  form->PicThumDest.imageForDrawing().fill(Qt::white);
  form->textTATE.setText(QString::fromLatin1(c.columns));
  form->textYOKO.setText(QString::fromLatin1(c.rows));
  form->textSizeX.setText(QString::fromLatin1(c.sizeX));
  form->textSizeY.setText(QString::fromLatin1(c.sizeY));
  form->btnSet_Click();
  // A refusal reports exactly once and leaves everything untouched: the flag is still set, the
  // loaded 2 x 2 still gives 4 cells with 2 filled, and the canvas is still 640 x 480 and white.
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_TRUE(ui.messages()[0].text.contains(QString::fromUtf8(c.messagePart))) << ui.messages()[0].text.toStdString();
  EXPECT_TRUE(form->settingsDirty());
  EXPECT_EQ(form->cellsPerPage(), 4);
  EXPECT_EQ(form->cellCount(), 2);
  EXPECT_EQ(form->PicThumDest.image().size(), QSize(640, 480));
  EXPECT_EQ(form->PicThumDest.image().pixel(1, 1), qRgb(255, 255, 255));
}

// TooManyCells asks for 200 x 200 cells on a 640 x 480 page. The two large pages are measured in
// total pixels: 20000 x 20000 is 400,000,000, against the per-page figure of 150,000,000 that the
// message quotes.
INSTANTIATE_TEST_SUITE_P(Table, RefusedGrids,
                         ::testing::Values(RefusedGrid{"TooManyCells", "640", "480", "200", "200", "200"},
                                           RefusedGrid{"CanvasBeyondBudget", "32767", "32767", "2", "2", "32767 × 32767"},
                                           // The budget is of pixels in all: said so, not as a width and height.
                                           RefusedGrid{"BudgetStatedInPixels", "20000", "20000", "2", "2",
                                                       "(400,000,000 画素)の画像は大きすぎて作成できません｡(1ﾍﾟｰｼﾞ 150,000,000 画素まで)"}),
                         [](const auto& info) { return std::string(info.param.name); });

class PreviewLines : public FormFixture {
 protected:
  // Returns the x of each vertical line Picture1 has drawn, in drawing order. horizontals does the
  // same with the y of each horizontal line.
  std::vector<float> verticals() const {
    std::vector<float> xs;
    for (const QLineF& line : form->Picture1.lines())
      if (line.x1() == line.x2()) xs.push_back(float(line.x1()));
    return xs;
  }
  std::vector<float> horizontals() const {
    std::vector<float> ys;
    for (const QLineF& line : form->Picture1.lines())
      if (line.y1() == line.y2()) ys.push_back(float(line.y1()));
    return ys;
  }
};

// No line is drawn at 0: each column and row gets only its far edge, so a 1 x 1 grid draws just
// the right edge and the bottom edge.
TEST_F(PreviewLines, OneByOneDrawsTheFarEdges) {
  load();
  form->textTATE.setText(QStringLiteral("1"));
  form->textYOKO.setText(QStringLiteral("1"));
  EXPECT_EQ(verticals(), std::vector<float>{form->Picture1.width()});
  EXPECT_EQ(horizontals(), std::vector<float>{form->Picture1.height()});
}

TEST_F(PreviewLines, ThreeColumnsDivideTheWidthInSinglePrecision) {
  load();
  form->textTATE.setText(QStringLiteral("3"));
  ASSERT_EQ(form->Picture1.width(), 1600.0f);
  // A third of 1600 is 533.33331298828125 as a float; twice that is exact, and three times it
  // rounds back to 1600.
  EXPECT_EQ(verticals(), (std::vector<float>{533.333313f, 1066.66663f, 1600.0f}));
  // The loaded 2 rows give two horizontal lines, one in the middle and one at the bottom.
  EXPECT_EQ(horizontals().size(), 2u);
}

TEST_F(PreviewLines, NamingFieldsRedrawNothingAndApplyNothing) {
  load();
  const auto lines = form->Picture1.lines().size();
  // Wiping the lines first means any redraw caused by the edits below would show up as new lines.
  form->Picture1.cls();
  form->textPage.setText(QStringLiteral("3"));
  form->textFileName.setText(QStringLiteral("x"));
  form->textKetasu.setText(QStringLiteral("4"));
  EXPECT_TRUE(form->Picture1.lines().empty());
  EXPECT_FALSE(form->settingsDirty());
  // Before cls() the loaded 2 x 2 grid had drawn 2 verticals and 2 horizontals.
  EXPECT_EQ(lines, 4u);
}

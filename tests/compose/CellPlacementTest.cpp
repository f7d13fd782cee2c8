/*
 * Checks how the form lays a grid of cells over its destination canvas and draws one picture into
 * a cell. The fixture's setGrid writes the page size and counts into the form's text fields and
 * applies them with btnSet_Click. After that, CellLeft and CellTop give each cell's corner, and
 * cell() reads a cell back from PicThumDest. The corner tests are parameterised by grid. The
 * drawing tests save a picture into the temporary folder, pass its path to PutImageInCell, and
 * compare canvas regions against the colours the placement should leave.
 */
#include "support/FormFixture.h"
#include "support/TestImages.h"

#include "platform/VbColor.h"

#include <QFile>

namespace {

// Page size in pixels plus the counts. setGrid sends columns to textTATE and rows to textYOKO.
struct Grid {
  int sizeX, sizeY, columns, rows;
};

}  // namespace

class CellPlacement : public FormFixture {
 protected:
  // Each test starts from a freshly loaded form.
  void SetUp() override { load(); }

  // Writes the grid fields (each write runs its change handler, which fills in the cell size)
  // and applies them to the canvas.
  void setGrid(const Grid& grid) {
    form->textSizeX.setText(QString::number(grid.sizeX));
    form->textSizeY.setText(QString::number(grid.sizeY));
    form->textTATE.setText(QString::number(grid.columns));
    form->textYOKO.setText(QString::number(grid.rows));
    // A change handler may rewrite a field, so the width and column fields are checked to still
    // hold the written values before they are applied.
    ASSERT_EQ(form->textSizeX.text(), QString::number(grid.sizeX));
    ASSERT_EQ(form->textTATE.text(), QString::number(grid.columns));
    form->btnSet_Click();
  }

  QString savedImage(const QString& name, const QImage& image) {
    const QString path = tempPath(name);
    EXPECT_TRUE(image.save(path));
    return path;
  }

  // Takes PicThumSrc's size as the extent of a cell, so it reads a whole cell only after setGrid
  // has run.
  QImage cell(int index) const {
    return form->PicThumDest.image().copy(form->CellLeft(std::int16_t(index)), form->CellTop(std::int16_t(index)),
                                          form->PicThumSrc.width(), form->PicThumSrc.height());
  }
};

// corners is indexed by cell number in row-major order. In the ThreeByTwo case, index 3 is column
// 0 of row 1, at (0, 240).
struct CornerCase {
  const char* name;
  Grid grid;
  std::vector<QPoint> corners;
};

class CellCorners : public CellPlacement, public ::testing::WithParamInterface<CornerCase> {};

// Each corner is the exact pitch times the index, rounded separately. In UnevenThirds the pitch is
// 104 / 3 ≈ 34.67: cell 1 rounds to 35, and cell 2 rounds 69.33 to 69, not 2 × 35 = 70.
TEST_P(CellCorners, FollowTheExactPitchRoundedPerCell) {
  setGrid(GetParam().grid);
  for (std::size_t i = 0; i < GetParam().corners.size(); ++i) {
    EXPECT_EQ(QPoint(form->CellLeft(std::int16_t(i)), form->CellTop(std::int16_t(i))), GetParam().corners[i])
        << "cell " << i;
  }
}

// The fourth argument turns each case's name into the test's name suffix.
INSTANTIATE_TEST_SUITE_P(
    Grids, CellCorners,
    ::testing::Values(CornerCase{"TwoByTwo", {640, 480, 2, 2}, {{0, 0}, {320, 0}, {0, 240}, {320, 240}}},
                      CornerCase{"ThreeByTwo", {640, 480, 3, 2}, {{0, 0}, {213, 0}, {427, 0}, {0, 240}, {213, 240}, {427, 240}}},
                      // 50.5 rounds to the even 50.
                      CornerCase{"OddWidthTwoColumns", {101, 40, 2, 1}, {{0, 0}, {50, 0}}},
                      CornerCase{"UnevenThirds", {104, 40, 3, 1}, {{0, 0}, {35, 0}, {69, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The count is changed behind the handler's back, so the corner code itself sees zero columns.
// Cell 3, which would be row 1 of a 2 × 2 grid, must then come out at the origin on both axes.
TEST_F(CellPlacement, CornerIsZeroWhenTheCountIsZero) {
  setGrid({640, 480, 2, 2});
  form->textTATE.onChange = nullptr;  // the handler would put a usable count back
  form->textTATE.setText(QStringLiteral("0"));
  EXPECT_EQ(form->CellLeft(3), 0);
  EXPECT_EQ(form->CellTop(3), 0);
}

TEST_F(CellPlacement, BandsAreBlackAndOverwriteTheCanvas) {
  // A 320 × 240 cell. The 100 × 200 picture scales by min(320/100, 240/200) = 1.2 to 120 × 240,
  // leaving (320 − 120) / 2 = 100 pixels of band on each side of cell 1, which starts at x = 320.
  setGrid({640, 480, 2, 2});
  // The canvas is first made white, so black bands can only come from the placement, and the other
  // three cells show that nothing outside cell 1 is touched.
  form->PicThumDest.imageForDrawing().fill(Qt::white);
  QImage tall(100, 200, QImage::Format_RGB32);
  tall.fill(qRgb(0, 200, 0));
  ASSERT_EQ(form->PutImageInCell(savedImage(QStringLiteral("tall.png"), tall), 1), 0);

  const QImage canvas = form->PicThumDest.image();
  EXPECT_TRUE(isFilledWith(canvas.copy(320, 0, 100, 240), qRgb(0, 0, 0)));  // left band
  EXPECT_TRUE(isFilledWith(canvas.copy(420, 0, 120, 240), qRgb(0, 200, 0)));  // 120 x 240 at x = 100
  EXPECT_TRUE(isFilledWith(canvas.copy(540, 0, 100, 240), qRgb(0, 0, 0)));   // right band
  EXPECT_TRUE(isFilledWith(canvas.copy(0, 0, 320, 480), qRgb(255, 255, 255)));
  EXPECT_TRUE(isFilledWith(canvas.copy(320, 240, 320, 240), qRgb(255, 255, 255)));
  // After placing, Image2 must show the canvas, and the canvas's changed rectangle must cover all
  // of cell 1 so the whole cell gets repainted.
  EXPECT_EQ(form->Image2.shownBox(), &form->PicThumDest);
  EXPECT_TRUE(form->PicThumDest.takeChangedRect().contains(QRect(320, 0, 320, 240)));
}

TEST_F(CellPlacement, TransparencyShowsLightCyan) {
  setGrid({640, 480, 2, 2});
  // 64 × 48 scales by 5 on both axes to exactly 320 × 240, so there are no bands and every pixel
  // of cell 0 shows the colour behind the transparency.
  QImage clear(64, 48, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);
  ASSERT_EQ(form->PutImageInCell(savedImage(QStringLiteral("clear.png"), clear), 0), 0);
  EXPECT_TRUE(isFilledWith(cell(0), qRgb(128, 255, 255)));
}

TEST_F(CellPlacement, RedrawReplacesTheWholeCell) {
  setGrid({640, 480, 2, 2});
  // The 400 × 100 picture scales by 0.8 to 320 × 80, with bands above and below. The 50 × 300
  // picture scales by 0.8 to 40 × 240, reaching into those bands, so drawing the wide one again
  // must repaint the bands too.
  const QString wide = savedImage(QStringLiteral("wide.png"), noiseImage({400, 100}, 2));
  ASSERT_EQ(form->PutImageInCell(wide, 2), 0);
  // Reference pixels of the wide picture drawn into cell 2 on its own.
  const QImage alone = cell(2);

  form->btnSet_Click();
  ASSERT_EQ(form->PutImageInCell(savedImage(QStringLiteral("tall.png"), noiseImage({50, 300}, 4)), 2), 0);
  ASSERT_EQ(form->PutImageInCell(wide, 2), 0);
  EXPECT_EQ(cell(2), alone);
}

TEST_F(CellPlacement, UnreadableFileDrawsNothingAndGivesItsReason) {
  setGrid({640, 480, 2, 2});
  ASSERT_EQ(form->PutImageInCell(savedImage(QStringLiteral("first.png"), noiseImage({64, 48}, 6)), 0), 0);
  const QImage before = form->PicThumDest.image().copy();
  // The .jpg name claims a format its bytes do not have, so the read fails on the content rather
  // than on the name.
  const QString junk = tempPath(QStringLiteral("junk.jpg"));
  QFile file(junk);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("this is not a picture");
  file.close();

  // A failed placement returns a nonzero code and must leave the canvas as it was.
  EXPECT_NE(form->PutImageInCell(junk, 1), 0);
  EXPECT_EQ(form->PicThumDest.image(), before) << "the previous file's picture must not be drawn again";
  // placeImageInCell reports the same outcome as a structure, carrying a reason text when nothing
  // was placed.
  const Form1::Placement placement = form->placeImageInCell(junk, 1);
  EXPECT_FALSE(placement.placed);
  EXPECT_FALSE(placement.reason.isEmpty());
  // A path with no file behind it also fails with a nonzero code.
  EXPECT_NE(form->PutImageInCell(tempPath(QStringLiteral("missing.png")), 1), 0);
}

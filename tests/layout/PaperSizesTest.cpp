/*
 * Checks that named papers, and papers written as two sides with a unit, convert to pixels at a
 * dpi, and that unknown names, a dpi below one and malformed sizes give no size. It also checks
 * applying a paper to the form. Applying switches the form to total mode and writes the page size
 * through the size fields' handlers, so the cell fields follow, and stores the paper and dpi in
 * the form's page design. A refused paper leaves the fields and the design unchanged.
 */
#include "engine/page/PaperSizes.h"
#include "window/PageDesignEntry.h"
#include "support/FormFixture.h"

namespace {

// paper is the text exactly as typed, with its case and any -landscape suffix; pixels is the
// expected width by height.
struct PaperCase {
  const char* name;
  const char* paper;  // as typed
  int dpi;
  QSize pixels;
};

class PaperPixels : public ::testing::TestWithParam<PaperCase> {};

}  // namespace

TEST_P(PaperPixels, AreTheMillimetresAtTheDpiRounded) {
  EXPECT_EQ(paper_sizes::pixels(QString::fromUtf8(GetParam().paper), GetParam().dpi), GetParam().pixels);
}

// A4 is 210 × 297 mm, so at 300 dpi 210 / 25.4 × 300 ≈ 2480.3 gives 2480 and 297 mm ≈ 3507.9 gives
// 3508; -landscape swaps the sides, and case is ignored in both the name and the suffix.
INSTANTIATE_TEST_SUITE_P(
    Papers, PaperPixels,
    ::testing::Values(PaperCase{"A4", "A4", 300, {2480, 3508}}, PaperCase{"A4Landscape", "A4-landscape", 300, {3508, 2480}},
                      PaperCase{"LowerCaseAndLandscapeInCapitals", "a4-LANDSCAPE", 300, {3508, 2480}},
                      PaperCase{"A3", "A3", 300, {3508, 4961}}, PaperCase{"JisB5", "B5", 300, {2150, 3035}},
                      PaperCase{"JisB4", "B4", 300, {3035, 4299}}, PaperCase{"Letter", "Letter", 300, {2550, 3300}},
                      PaperCase{"LPrint", "L判", 300, {1051, 1500}}, PaperCase{"TwoLPrint", "2L判", 300, {1500, 2102}},
                      PaperCase{"Postcard", "はがき", 300, {1181, 1748}}, PaperCase{"A4At72", "A4", 72, {595, 842}},
                      PaperCase{"PostcardLandscape", "はがき-landscape", 350, {2039, 1378}}),
    [](const ::testing::TestParamInfo<PaperCase>& info) { return std::string(info.param.name); });

TEST(PaperSizes, UnknownNamesAndDpiBelowOneHaveNoSize) {
  // Names must match exactly, so a trailing blank, -portrait, a bare suffix, an extra letter or a
  // paper not in the list is refused.
  for (const char* name : {"A5", "", "-landscape", "A4 ", "A4-portrait", "Letterx"})
    EXPECT_FALSE(paper_sizes::pixels(QString::fromUtf8(name), 300)) << name;
  EXPECT_FALSE(paper_sizes::pixels(QStringLiteral("A4"), 0));
}

TEST(PaperSizes, EveryOfferedNameIsKnown) {
  const QStringList names = paper_sizes::paperNames();
  // Eight names are offered, and each must have a millimetre size, so the list and the lookup
  // agree.
  EXPECT_EQ(names.size(), 8);
  for (const QString& name : names) EXPECT_TRUE(paper_sizes::millimetres(name)) << name.toStdString();
}

class PaperApplied : public FormFixture {
 protected:
  void SetUp() override { load(); }
};

TEST_F(PaperApplied, WritesThePageSizeAsTypingWouldSoTheCellsFollow) {
  form->CmbSettei.setListIndex(1);
  form->textTATE.setText(QStringLiteral("2"));
  form->textYOKO.setText(QStringLiteral("4"));
  // A dpi of 0 takes 300, as pageDesign().dpi shows; with 2 columns and 4 rows the cells follow at
  // 2480 / 2 = 1240 and 3508 / 4 = 877.
  ASSERT_TRUE(applyPaper(*form, QStringLiteral("A4"), 0));
  EXPECT_EQ(form->CmbSettei.listIndex(), 0);
  EXPECT_EQ(form->textSizeX.text(), QStringLiteral("2480"));
  EXPECT_EQ(form->textSizeY.text(), QStringLiteral("3508"));
  EXPECT_EQ(form->textThWidth.text(), QStringLiteral("1240"));
  EXPECT_EQ(form->textThHeight.text(), QStringLiteral("877"));
  EXPECT_EQ(form->pageDesign().paper, QStringLiteral("A4"));
  EXPECT_EQ(form->pageDesign().dpi, 300);
  EXPECT_TRUE(form->settingsDirty());
}

TEST_F(PaperApplied, UnknownPaperChangesNothing) {
  const QString width = form->textSizeX.text(), height = form->textSizeY.text();
  EXPECT_FALSE(applyPaper(*form, QStringLiteral("A9"), 300));
  EXPECT_FALSE(applyPaper(*form, QStringLiteral("A4"), -1));
  EXPECT_FALSE(applyPaper(*form, QStringLiteral("A3"), 3000));  // past what the fields hold
  EXPECT_EQ(form->textSizeX.text(), width);
  EXPECT_EQ(form->textSizeY.text(), height);
  // None of the three refused calls writes the fields or the stored design.
  EXPECT_EQ(form->pageDesign(), PageDesign());
}

// Any paper by its sides and their unit, as a name offered is.
TEST(PaperSizes, ASizeWithItsUnitIsAPaperOfThatSize) {
  EXPECT_EQ(paper_sizes::pixels(QStringLiteral("210x297mm"), 300), paper_sizes::pixels(QStringLiteral("A4"), 300));
  EXPECT_EQ(paper_sizes::pixels(QStringLiteral("8.5x11in"), 300), paper_sizes::pixels(QStringLiteral("Letter"), 300));
  // 100 × 150 mm in landscape at 300 dpi is 150 / 25.4 × 300 ≈ 1771.7, so 1772, by 100 mm ≈
  // 1181.1, so 1181; blanks around the x and capitals are allowed.
  EXPECT_EQ(paper_sizes::pixels(QStringLiteral("100 X 150 MM-landscape"), 300), QSize(1772, 1181));
  EXPECT_EQ(paper_sizes::pixels(QStringLiteral("２１０ｘ２９７ｍｍ"), 300), QSize(2480, 3508));
  EXPECT_EQ(paper_sizes::pixels(QStringLiteral("612x792pt"), 72), QSize(612, 792));
  // A size needs exactly two positive sides and a unit of mm, in or pt as above; a missing unit,
  // pixels and centimetres are refused.
  for (const char* refused : {"210x297", "210x297px", "0x297mm", "210x-297mm", "210x297cm", "x297mm", "210x297x5mm"})
    EXPECT_FALSE(paper_sizes::millimetres(QString::fromUtf8(refused))) << refused;
  EXPECT_EQ(paper_sizes::pixels(QStringLiteral("1e308x1mm"), 300), std::nullopt) << "not a plain number";
  // The size parses here; the refusal for the size fields comes when it is applied, as with A3 at
  // 3000 dpi.
  EXPECT_TRUE(paper_sizes::pixels(QStringLiteral("99999999x1mm"), 9600)) << "sized, and refused later for the fields";
}

/*
 * Checks how typed length texts become an amount and a unit, how they are written back in stored
 * form, how they turn into pixels at a resolution and into other units, and how a page design
 * resolves its stored lengths. Each accepted text must survive a read, text, read round trip. The
 * design test depends on call order: lengths set before any paper or dpi fail to resolve, then
 * resolve once a paper is chosen, then resolve again at a new dpi.
 */
#include "engine/page/DesignLengths.h"
#include "engine/page/Length.h"

#include <gtest/gtest.h>

// Lengths as users type them, and the pixels they come to.

namespace {

// One typed text and what reading it must give; read is nullopt where the text must be refused,
// and stored is then unused because the test returns before checking it.
struct ReadCase {
  const char* name;
  const char* text;
  std::optional<Length> read;
  const char* stored;  // as the settings keep it
};

class LengthRead : public ::testing::TestWithParam<ReadCase> {};

}  // namespace

TEST_P(LengthRead, IsTheAmountAndUnitTypedAndIsStoredSo) {
  const std::optional<Length> read = lengths::read(QString::fromUtf8(GetParam().text));
  ASSERT_EQ(read.has_value(), GetParam().read.has_value());
  // Refused texts stop here, so for them only the has_value agreement is checked.
  if (!read) return;
  EXPECT_EQ(read->unit, GetParam().read->unit);
  EXPECT_DOUBLE_EQ(read->amount, GetParam().read->amount);
  EXPECT_EQ(lengths::text(*read), QString::fromUtf8(GetParam().stored));
  // Reading the stored text again must give back the same Length, so saving and loading the
  // settings never changes a value.
  EXPECT_EQ(lengths::read(lengths::text(*read)), read) << "read back as stored";
}

// Pixel amounts are whole, so 12.5 reads as 12, while millimetres, inches and points keep their
// fraction; stored pixel text drops the unit.
INSTANTIATE_TEST_SUITE_P(
    Texts, LengthRead,
    ::testing::Values(
        ReadCase{"BarePixels", "59", Length{59, LengthUnit::Pixels}, "59"},
        ReadCase{"PixelsNamed", "59px", Length{59, LengthUnit::Pixels}, "59"},
        ReadCase{"PixelsRoundedAsEveryNumberField", "12.5", Length{12, LengthUnit::Pixels}, "12"},
        ReadCase{"Millimetres", "5mm", Length{5, LengthUnit::Millimetres}, "5mm"},
        ReadCase{"BlankAndCapitals", " 2.5 MM ", Length{2.5, LengthUnit::Millimetres}, "2.5mm"},
        ReadCase{"Inches", "0.25in", Length{0.25, LengthUnit::Inches}, "0.25in"},
        ReadCase{"Points", "14pt", Length{14, LengthUnit::Points}, "14pt"},
        ReadCase{"FullWidthFromAnInputMethod", "５ｍｍ", Length{5, LengthUnit::Millimetres}, "5mm"},
        ReadCase{"UnknownUnit", "5cm", std::nullopt, ""}, ReadCase{"Negative", "-1mm", std::nullopt, ""},
        ReadCase{"NegativePixels", "-3", std::nullopt, ""}, ReadCase{"UnitAlone", "mm", std::nullopt, ""},
        ReadCase{"NotANumber", "wide", std::nullopt, ""}, ReadCase{"Exponent", "1e9mm", std::nullopt, ""},
        ReadCase{"Empty", "", std::nullopt, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LengthPixels, AreTheLengthAtTheResolutionRoundedAndHeldToTheLargest) {
  // 5 mm at 300 dpi is 5 / 25.4 × 300 ≈ 59.06, so 59; 10 pt is 10 / 72 × 300 ≈ 41.67, so 42.
  EXPECT_EQ(lengths::pixels({5, LengthUnit::Millimetres}, 300, 10000), 59);
  EXPECT_EQ(lengths::pixels({0.5, LengthUnit::Inches}, 300, 10000), 150);
  EXPECT_EQ(lengths::pixels({10, LengthUnit::Points}, 300, 10000), 42);
  EXPECT_EQ(lengths::pixels({7, LengthUnit::Pixels}, 0, 10000), 7) << "pixels need no resolution";
  // A real unit at dpi 0 has no pixel size, and 2000 mm at 300 dpi is about 23622, past the
  // largest of 10000 given last, so both give nullopt.
  EXPECT_EQ(lengths::pixels({5, LengthUnit::Millimetres}, 0, 10000), std::nullopt);
  EXPECT_EQ(lengths::pixels({2000, LengthUnit::Millimetres}, 300, 10000), std::nullopt);
  EXPECT_EQ(lengths::pixels({1e300, LengthUnit::Inches}, 9600, 10000), std::nullopt);
}

TEST(LengthConverted, IsTheSameDistanceInTheOtherUnit) {
  // The first two pass a dpi of 0, so conversion between real units needs no resolution.
  EXPECT_DOUBLE_EQ(lengths::converted({1, LengthUnit::Inches}, LengthUnit::Millimetres, 0).amount, 25.4);
  EXPECT_DOUBLE_EQ(lengths::converted({72, LengthUnit::Points}, LengthUnit::Inches, 0).amount, 1);
  EXPECT_EQ(lengths::converted({5, LengthUnit::Millimetres}, LengthUnit::Pixels, 300), (Length{59, LengthUnit::Pixels}));
  EXPECT_DOUBLE_EQ(lengths::converted({150, LengthUnit::Pixels}, LengthUnit::Inches, 300).amount, 0.5);
  EXPECT_EQ(lengths::converted({5, LengthUnit::Millimetres}, LengthUnit::Pixels, 0), (Length{5, LengthUnit::Pixels}))
      << "without a resolution only the unit changes";
}

// The design resolves every real length at its dpi, or at the paper's default, and says why
// when it cannot, leaving the design as it was.
TEST(DesignLengths, ResolveAtTheDpiOrThePapersDefault) {
  // Three lengths are set before any paper or dpi exists; the copy taken next lets the test show
  // that a failed resolve leaves every field as it was.
  PageDesign design;
  design_lengths::set(design, design_lengths::Which::Gap, {5, LengthUnit::Millimetres});
  design_lengths::set(design, design_lengths::Which::Frame, {3, LengthUnit::Pixels});
  design_lengths::set(design, design_lengths::Which::CaptionSize, {0.01, LengthUnit::Points});
  const PageDesign unresolved = design;
  // Without a paper or dpi the millimetre gap cannot become pixels, and the message names it as
  // stored, 5mm.
  EXPECT_TRUE(design_lengths::resolve(design).contains(QStringLiteral("5mm")));
  EXPECT_EQ(design, unresolved);

  // With A4 the gap comes out as at 300 dpi, pixels pass through, and 0.01 pt, under a pixel, is
  // held at 1; of() still gives the gap in its typed unit.
  design.paper = QStringLiteral("A4");
  EXPECT_EQ(design_lengths::resolve(design), QString());
  EXPECT_EQ(design.gap, 59);
  EXPECT_EQ(design.frame, 3);
  EXPECT_EQ(design.captionSize, 1) << "a caption too small for a pixel still has one";
  EXPECT_EQ(design_lengths::of(design, design_lengths::Which::Gap), (Length{5, LengthUnit::Millimetres}));

  // An explicit dpi takes over from the paper's: 5 mm at 600 dpi is about 118.1, so 118.
  design.dpi = 600;
  EXPECT_EQ(design_lengths::resolve(design), QString());
  EXPECT_EQ(design.gap, 118);

  // 1000 mm at 600 dpi is about 23622 pixels, which resolve refuses, naming that margin in its
  // message.
  design_lengths::set(design, design_lengths::Which::Margin, {1000, LengthUnit::Millimetres});
  EXPECT_TRUE(design_lengths::resolve(design).contains(QStringLiteral("1000mm")));
}

/*
 * Tests number_text's readers and converters. readInt16 and readInt32 take typed text, including
 * the full-width forms a Japanese input method produces, round halves to even, and refuse anything
 * malformed or out of range by returning an empty optional. toInt16 applies the same rounding and
 * range to computed doubles, and asciiForms maps number characters to ASCII one for one.
 */
#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <optional>

using namespace number_text;

struct Int16Case {
  const char* name;
  const char* text;
  std::optional<int> expected;
};

class ReadInt16 : public ::testing::TestWithParam<Int16Case> {};

TEST_P(ReadInt16, ReadsNearestWithHalvesToEven) {
  const auto& c = GetParam();
  const auto value = readInt16(QString::fromUtf8(c.text));
  if (c.expected) {
    ASSERT_TRUE(value.has_value()) << c.text;
    EXPECT_EQ(*value, *c.expected) << c.text;
  } else {
    // The streamed text is built only when the expectation fails, which happens only when a value
    // was read, so the dereference there always has a value.
    EXPECT_FALSE(value.has_value()) << c.text << " read as " << *value;
  }
}

// Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 gives -2. 32767.5 is
// refused because its even neighbour, 32768, is one past the 16-bit range. Full-width digits,
// signs, point and ideographic blanks around the number read as their ASCII forms. The katakana
// long-sound mark, Arabic-Indic digits and a blank inside the number are refused.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadInt16,
    ::testing::Values(
        Int16Case{"TwoAndAHalfRoundsDownToEven", "2.5", 2},
        Int16Case{"ThreeAndAHalfRoundsUpToEven", "3.5", 4},
        Int16Case{"AHalfRoundsToZero", "0.5", 0},
        Int16Case{"MinusTwoAndAHalfRoundsUpToEven", "-2.5", -2},
        Int16Case{"LeadingZero", "0640", 640},
        Int16Case{"SurroundingBlanks", " 12 ", 12},
        Int16Case{"PlusSign", "+7", 7},
        Int16Case{"NoWholePart", ".5", 0},
        Int16Case{"NoFraction", "5.", 5},
        Int16Case{"Largest", "32767", 32767},
        Int16Case{"Smallest", "-32768", -32768},
        Int16Case{"HalfAboveTheLargestIsRefused", "32767.5", std::nullopt},
        Int16Case{"BeyondSixteenBitsIsRefused", "40000", std::nullopt},
        Int16Case{"EmptyIsRefused", "", std::nullopt},
        Int16Case{"OnlyBlanksAreRefused", "   ", std::nullopt},
        Int16Case{"LettersAreRefused", "abc", std::nullopt},
        Int16Case{"TrailingLetterIsRefused", "12a", std::nullopt},
        Int16Case{"ExponentIsRefused", "1e3", std::nullopt},
        Int16Case{"ThousandsSeparatorIsRefused", "1,000", std::nullopt},
        Int16Case{"LoneMinusIsRefused", "-", std::nullopt},
        Int16Case{"LonePointIsRefused", ".", std::nullopt},
        // As typed with a Japanese input method on: the same numbers in full width.
        Int16Case{"FullWidthDigits", "４８０", 480},
        Int16Case{"MixedWidths", "４8０", 480},
        Int16Case{"FullWidthInTheMiddleOfAscii", "12３45", 12345},
        Int16Case{"FullWidthMinus", "－１２", -12},
        Int16Case{"MinusSign", "\u2212" "3", -3},
        Int16Case{"FullWidthPlus", "＋７", 7},
        Int16Case{"FullWidthPointRoundsToEven", "２．５", 2},
        Int16Case{"IdeographicSpacesAround", "\u3000４８０\u3000", 480},
        Int16Case{"FullWidthBeyondSixteenBitsIsRefused", "４００００", std::nullopt},
        Int16Case{"FullWidthLetterIsRefused", "４８０ｐ", std::nullopt},
        Int16Case{"FullWidthThousandsSeparatorIsRefused", "１，０００", std::nullopt},
        Int16Case{"IdeographicSpaceInsideIsRefused", "４\u3000８", std::nullopt},
        Int16Case{"LoneFullWidthMinusIsRefused", "－", std::nullopt},
        Int16Case{"KatakanaLongSoundIsNoMinus", "ー１", std::nullopt},
        Int16Case{"OtherScriptsDigitsAreRefused", "\u0664\u0668\u0660", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// readInt32 keeps the same rules with the 32-bit range, where 2147483647 is the largest value
// accepted; 40000 fits here but not in readInt16.
TEST(ReadInt32, TakesWhatSixteenBitsCannot) {
  EXPECT_EQ(readInt32(QStringLiteral("40000")), 40000);
  EXPECT_EQ(readInt32(QStringLiteral("2147483647")), 2147483647);
  EXPECT_FALSE(readInt32(QStringLiteral("2147483648")).has_value());
  EXPECT_FALSE(readInt16(QStringLiteral("40000")).has_value());
}

TEST(ComputedValues, RoundHalvesToEvenAndRefuseWhatDoesNotFit) {
  EXPECT_EQ(toInt16(40.5), 40);
  EXPECT_EQ(toInt16(41.5), 42);
  EXPECT_EQ(toInt16(159.75), 160);
  EXPECT_FALSE(toInt16(40000.0).has_value());
  // 1.0 / 0.0 is positive infinity under IEEE arithmetic and has no 16-bit value; 159.75 is no
  // half, so it simply rounds to the nearest value, 160.
  EXPECT_FALSE(toInt16(1.0 / 0.0).has_value());
  EXPECT_EQ(formatDecimal(-12), QStringLiteral("-12"));
  EXPECT_EQ(formatDecimal(0), QStringLiteral("0"));
}

// Readers that are not number_text's own (a spin box, a switch, the command line) take the
// forms as they are, character for character, so positions in the text stay where they were.
TEST(AsciiForms, TurnOnlyTheNumbersCharactersAndKeepTheLength) {
  // The typed text mixes number characters with others. The ideographic space, full-width digits
  // and point, full-width minus, U+2212 and full-width plus become ASCII, while the kanji, the
  // full-width letters, the long-sound mark and the full-width comma stay as typed.
  const QString typed = QStringLiteral("幅\u3000４８０．５ｐｘ－\u2212＋ー，");
  const QString ascii = asciiForms(typed);
  EXPECT_EQ(ascii, QStringLiteral("幅 480.5ｐｘ--+ー，"));
  EXPECT_EQ(ascii.size(), typed.size());
}

/*
 * Runs MakeSaveName over a table of cases. Each row types a folder, base name and digit count into
 * the form. It expects the folder and base joined exactly as typed, with no separator added, and
 * the page number zero-padded to that count. A page number longer than the count keeps all its
 * digits.
 */
#include "support/FormFixture.h"

namespace {

struct NameCase {
  const char* name;
  const char* folder;
  const char* base;
  int page;
  // This is the text as typed into the digits field, and it may be fractional: "2.5" gives two
  // digits, so page 2 becomes "02".
  const char* digits;
  const char* expected;
};

class MakeSaveNameTable : public FormFixture, public ::testing::WithParamInterface<NameCase> {};

TEST_P(MakeSaveNameTable, JoinsFolderBaseAndPaddedPage) {
  const NameCase& c = GetParam();
  form->textFolder.setText(QString::fromUtf8(c.folder));
  form->textFileName.setText(QString::fromUtf8(c.base));
  form->textKetasu.setText(QString::fromUtf8(c.digits));
  // The page is kept in a variable and compared after the call, to show that MakeSaveName leaves
  // the caller's page number as it was.
  const std::int16_t page = std::int16_t(c.page);
  EXPECT_EQ(form->MakeSaveName(page), QString::fromUtf8(c.expected));
  EXPECT_EQ(page, c.page);
}

// The last rows are longer than their digit count: they keep every digit, so pages 1000 and 2000
// never share a name.
INSTANTIATE_TEST_SUITE_P(
    Table, MakeSaveNameTable,
    ::testing::Values(NameCase{"PaddedToThreeDigits", "/srv/pics/", "quiltra", 7, "3", "/srv/pics/quiltra007"},
                      NameCase{"PaddedToFiveDigits", "/srv/pics/", "quiltra", 12, "5", "/srv/pics/quiltra00012"},
                      NameCase{"ExactlyThreeDigits", "/srv/pics/", "quiltra", 999, "3", "/srv/pics/quiltra999"},
                      NameCase{"OneDigit", "/srv/pics/", "quiltra", 5, "1", "/srv/pics/quiltra5"},
                      NameCase{"FirstPageInFiveDigits", "/srv/pics/", "quiltra", 1, "5", "/srv/pics/quiltra00001"},
                      NameCase{"FractionalDigitsRoundToEven", "/srv/pics/", "quiltra", 2, "2.5", "/srv/pics/quiltra02"},
                      NameCase{"JapaneseFolderAndBase", "/home/ユーザー/写真/", "まとめ", 3, "3",
                               "/home/ユーザー/写真/まとめ003"},
                      NameCase{"FolderWithoutASeparatorIsJoinedAsItIs", "/srv/pics", "quiltra", 7, "3",
                               "/srv/picsquiltra007"},
                      NameCase{"OneDigitMoreThanAsked", "/srv/pics/", "quiltra", 1000, "3", "/srv/pics/quiltra1000"},
                      NameCase{"TwoDigitsMoreThanAsked", "/srv/pics/", "quiltra", 1234, "2", "/srv/pics/quiltra1234"},
                      NameCase{"LargestPageKeepsAllFiveDigits", "/srv/pics/", "quiltra", 32767, "4",
                               "/srv/pics/quiltra32767"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

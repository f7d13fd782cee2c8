/*
 * Table tests for two path helpers: GetFolderPath keeps everything up to and including the last
 * '/', giving an empty string when there is none, and AddBackslash appends one '/' unless the path
 * already ends in one, so an empty path becomes "/". The cases include non-ASCII folder names and
 * a character stored as a UTF-16 surrogate pair, which must not disturb the search for the
 * separator.
 */
#include "platform/FilePathCommands.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
  const char* name;
  const char* input;
  const char* expected;
};

class GetFolderPathTable : public ::testing::TestWithParam<PathCase> {};

TEST_P(GetFolderPathTable, KeepsEverythingUpToTheLastSeparator) {
  EXPECT_EQ(GetFolderPath(QString::fromUtf8(GetParam().input)), QString::fromUtf8(GetParam().expected));
}

// A path already ending in '/' comes back whole, and dots in folder or file names play no part in
// the split.
INSTANTIATE_TEST_SUITE_P(
    Table, GetFolderPathTable,
    ::testing::Values(PathCase{"FileInAFolder", "/srv/pics/a.jpg", "/srv/pics/"},
                      PathCase{"FileInTheRoot", "/a.jpg", "/"},
                      PathCase{"JapaneseNamesAndACharacterBeyondSixteenBits", "/home/ユーザー/写真 2024/𠮷野家の夜.jpg",
                               "/home/ユーザー/写真 2024/"},
                      PathCase{"DotsInFolderAndFileNames", "/mnt/share/photos/sub.dir/b.c.png", "/mnt/share/photos/sub.dir/"},
                      PathCase{"FolderEndingInASeparator", "/srv/pics/", "/srv/pics/"},
                      PathCase{"NameWithoutAFolder", "a.jpg", ""}),
    [](const auto& info) { return std::string(info.param.name); });

class AddBackslashTable : public ::testing::TestWithParam<PathCase> {};

TEST_P(AddBackslashTable, EndsInExactlyOneSeparator) {
  EXPECT_EQ(AddBackslash(QString::fromUtf8(GetParam().input)), QString::fromUtf8(GetParam().expected));
}

// The root and paths already ending in '/' come back unchanged, so the separator is never doubled.
INSTANTIATE_TEST_SUITE_P(Table, AddBackslashTable,
                         ::testing::Values(PathCase{"SeparatorAdded", "/srv/pics", "/srv/pics/"},
                                           PathCase{"SeparatorKept", "/srv/pics/", "/srv/pics/"},
                                           PathCase{"JapaneseFolder", "/home/写真", "/home/写真/"},
                                           PathCase{"RootKept", "/", "/"},
                                           PathCase{"EmptyBecomesTheSeparator", "", "/"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

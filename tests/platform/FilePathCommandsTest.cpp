#include "platform/FilePathCommands.h"

#include <gtest/gtest.h>

namespace {

struct PathCase {
  const char* input;
  const char* expected;
};

class GetFolderPathTable : public ::testing::TestWithParam<PathCase> {};

TEST_P(GetFolderPathTable, KeepsEverythingUpToTheLastSeparator) {
  EXPECT_EQ(GetFolderPath(QString::fromUtf8(GetParam().input)), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Table, GetFolderPathTable,
    ::testing::Values(PathCase{"/srv/pics/a.jpg", "/srv/pics/"},
                      PathCase{"/a.jpg", "/"},
                      PathCase{"/home/ユーザー/写真 2024/𠮷野家の夜.jpg", "/home/ユーザー/写真 2024/"},
                      PathCase{"/mnt/share/photos/sub.dir/b.c.png", "/mnt/share/photos/sub.dir/"},
                      PathCase{"/srv/pics/", "/srv/pics/"},
                      PathCase{"a.jpg", ""}));

class AddBackslashTable : public ::testing::TestWithParam<PathCase> {};

TEST_P(AddBackslashTable, EndsInExactlyOneSeparator) {
  EXPECT_EQ(AddBackslash(QString::fromUtf8(GetParam().input)), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Table, AddBackslashTable,
                         ::testing::Values(PathCase{"/srv/pics", "/srv/pics/"}, PathCase{"/srv/pics/", "/srv/pics/"},
                                           PathCase{"/home/写真", "/home/写真/"}, PathCase{"/", "/"},
                                           PathCase{"", "/"}));

}  // namespace

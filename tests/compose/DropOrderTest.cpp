#include "engine/feeds/DropOrder.h"
#include "support/ExifPhotos.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A tree of pictures: two levels of sub-folders named so that natural order differs from plain
// text order, a hidden folder, a file that is no picture, and a link that leads back up.
//   root/a.png b10.png b2.png notes.txt
//   root/sub10/y.png   root/sub2/x.png   root/sub2/deeper/z.png   root/.hidden/h.png
//   root/loop -> root
class DropTree : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"a.png", "b10.png", "b2.png", "sub10/y.png", "sub2/x.png", "sub2/deeper/z.png", ".hidden/h.png"})
      picture(QString::fromLatin1(name));
    QFile notes(path("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link(temp.path(), path("loop")));
  }
  QString path(const QString& name) const { return QDir(temp.path()).filePath(name); }
  void picture(const QString& name) {
    QDir(temp.path()).mkpath(QFileInfo(path(name)).path());
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path(name)));
  }
  QStringList paths(std::initializer_list<const char*> names) const {
    QStringList list;
    for (const char* name : names) list << path(QString::fromLatin1(name));
    return list;
  }

  QTemporaryDir temp;
};

}  // namespace

TEST_F(DropTree, AFolderIsReadOneLevelDeepUnlessAskedForItsSubFolders) {
  EXPECT_EQ(filesOfDrop({temp.path()}, {}), paths({"a.png", "b2.png", "b10.png"}));
  DropOptions recursive;
  recursive.recursive = true;
  // Folder by folder in natural order; the link back up is not followed round again, the hidden
  // folder is left out.
  EXPECT_EQ(filesOfDrop({temp.path()}, recursive),
            paths({"a.png", "b2.png", "b10.png", "sub2/x.png", "sub2/deeper/z.png", "sub10/y.png"}));
}

struct OrderCase {
  const char* name;
  DropOptions::Order order;
  bool reverse;
  std::vector<const char*> expected;
};

class DropOrder : public DropTree, public ::testing::WithParamInterface<OrderCase> {};

// Three files dropped out of every order: x, y, z by name; taken dates and
// modification times each order them differently, and one has no date taken.
TEST_P(DropOrder, OrdersTheFilesOfTheDrop) {
  QImage image(8, 6, QImage::Format_RGB32);
  image.fill(Qt::blue);
  ASSERT_TRUE(writeBytes(path("sub2/x.jpg"), jpegTakenAt(image, "2020:01:01 00:00:00")));
  ASSERT_TRUE(writeBytes(path("sub10/y.jpg"), jpegTakenAt(image, "2018:01:01 00:00:00")));
  ASSERT_TRUE(image.save(path("z.jpg")));  // no date taken: its modification time, 2019, stands in
  ASSERT_TRUE(setModified(path("sub2/x.jpg"), QDateTime(QDate(2022, 1, 1), QTime(0, 0)).toSecsSinceEpoch()));
  ASSERT_TRUE(setModified(path("sub10/y.jpg"), QDateTime(QDate(2023, 1, 1), QTime(0, 0)).toSecsSinceEpoch()));
  ASSERT_TRUE(setModified(path("z.jpg"), QDateTime(QDate(2019, 1, 1), QTime(0, 0)).toSecsSinceEpoch()));

  DropOptions options;
  options.order = GetParam().order;
  options.reverse = GetParam().reverse;
  QStringList expected;
  for (const char* name : GetParam().expected) expected << path(QString::fromLatin1(name));
  EXPECT_EQ(filesOfDrop(paths({"z.jpg", "sub10/y.jpg", "sub2/x.jpg"}), options), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, DropOrder,
    ::testing::Values(OrderCase{"AsGiven", DropOptions::Order::Given, false, {"z.jpg", "sub10/y.jpg", "sub2/x.jpg"}},
                      OrderCase{"AsGivenReversed", DropOptions::Order::Given, true, {"sub2/x.jpg", "sub10/y.jpg", "z.jpg"}},
                      OrderCase{"ByName", DropOptions::Order::Name, false, {"sub2/x.jpg", "sub10/y.jpg", "z.jpg"}},
                      OrderCase{"ByNameReversed", DropOptions::Order::Name, true, {"z.jpg", "sub10/y.jpg", "sub2/x.jpg"}},
                      OrderCase{"ByDateTaken", DropOptions::Order::DateTaken, false, {"sub10/y.jpg", "z.jpg", "sub2/x.jpg"}},
                      OrderCase{"ByModificationTime", DropOptions::Order::Modified, false, {"z.jpg", "sub2/x.jpg", "sub10/y.jpg"}},
                      OrderCase{"ByModificationTimeReversed", DropOptions::Order::Modified, true,
                                {"sub10/y.jpg", "sub2/x.jpg", "z.jpg"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Name order puts equal names in natural path order, so the folders' own order decides: a
// recursive drop sorted by name keeps sub2's picture before sub10's of the same name.
TEST_F(DropTree, EqualNamesFollowTheirFoldersInNaturalOrder) {
  picture(QStringLiteral("sub10/x.png"));
  DropOptions byName;
  byName.order = DropOptions::Order::Name;
  byName.recursive = true;
  EXPECT_EQ(filesOfDrop({path("sub10"), path("sub2")}, byName),
            paths({"sub2/x.png", "sub10/x.png", "sub10/y.png", "sub2/deeper/z.png"}));
}

/*
 * These tests cover WatchJournal, each in a fresh temporary folder. A journal is opened with
 * open(path, folder, afresh), which returns an empty string on success, and names are recorded
 * into it. The journal is closed by leaving its scope, and the file is then checked with the
 * static read(path, folder). read gives no value when there is no journal or when the journal
 * belongs to another folder; otherwise it gives the set of names recorded.
 */
#include "engine/watch/WatchJournal.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The journal of a watched folder's names: what one start records, the next reads back whole;
// a journal of another folder, or a line cut short by a stop, is never taken for what it is not.

namespace {

class Journal : public ::testing::Test {
 protected:
  QTemporaryDir temp;
  QString path = temp.filePath(QStringLiteral("watch-journal"));
  const QString folder = QStringLiteral("/写真/旅行");
};

}  // namespace

TEST_F(Journal, NamesRecordedComeBackWhateverTheyHoldAndACarriedOnJournalKeepsTheEarlierOnes) {
  // These names hold a newline, spaces, non-ASCII text and a percent sign, and each must come back
  // unchanged.
  const QStringList names = {QStringLiteral("a.jpg"), QStringLiteral("夏 の 海.png"), QStringLiteral("line\nbreak.jpg"),
                             QStringLiteral("100%.jpg")};
  {
    WatchJournal journal;
    ASSERT_EQ(journal.open(path, folder, true), QString());
    for (const QString& name : names.mid(0, 2)) journal.record(name);
  }
  {
    WatchJournal journal;
    // Passing false carries on the journal the first block wrote, so its two names stay.
    ASSERT_EQ(journal.open(path, folder, false), QString());
    for (const QString& name : names.mid(2)) journal.record(name);
  }
  const auto read = WatchJournal::read(path, folder);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, QSet<QString>(names.begin(), names.end()));
}

TEST_F(Journal, AnotherFoldersJournalOrNoneIsNoJournalAndAfreshEmptiesIt) {
  EXPECT_FALSE(WatchJournal::read(path, folder)) << "none yet";
  {
    WatchJournal journal;
    ASSERT_EQ(journal.open(path, folder, true), QString());
    journal.record(QStringLiteral("a.jpg"));
  }
  // A journal of the parent folder "/写真" is not taken for "/写真/旅行".
  EXPECT_FALSE(WatchJournal::read(path, QStringLiteral("/写真")));
  {
    WatchJournal journal;
    // Reopening afresh with nothing recorded leaves a journal that reads as present but empty, not
    // as none.
    ASSERT_EQ(journal.open(path, folder, true), QString());
  }
  ASSERT_TRUE(WatchJournal::read(path, folder));
  EXPECT_TRUE(WatchJournal::read(path, folder)->isEmpty());
}

TEST_F(Journal, ALineCutShortByAStopIsNotReadBack) {
  {
    WatchJournal journal;
    ASSERT_EQ(journal.open(path, folder, true), QString());
    journal.record(QStringLiteral("whole.jpg"));
  }
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::Append));
  // These bytes have no line end, as a stop in mid-write would leave.
  file.write("cut-sh");
  file.close();
  const auto read = WatchJournal::read(path, folder);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, QSet<QString>{QStringLiteral("whole.jpg")});
}

TEST_F(Journal, AFileThatIsNoJournalIsNone) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("\x89PNG\r\n\x1a\n garbage");
  file.close();
  EXPECT_FALSE(WatchJournal::read(path, folder));
}

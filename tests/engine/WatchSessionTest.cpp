#include "engine/run/PageState.h"
#include "engine/watch/WatchJournal.h"
#include "engine/watch/WatchSession.h"
#include "engine/watch/WatchedPage.h"
#include "platform/NativePath.h"
#include "support/WaitFor.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

// The watch session under both front ends, against a page that places what it is told: a file is
// recorded as dealt with only once the page holding it is on disk, whatever fails, and a restart
// knows every file again however the folder and the names are spelled.

namespace {

// Two cells a page; a file fills the next one, and a full page is "saved" (leaves the page).
class TwoCellPage : public WatchedPage {
 public:
  Placed place(const QString& path) override {
    placed << path;
    if (answer != Placed::Interrupted) cells << path;
    if (cells.size() == 2 && answer == Placed::Done) cells.clear();
    return answer;
  }
  PageState state() const override {
    PageState state;
    state.grid = QSize(2, 1);
    state.cell = QSize(8, 8);
    state.filled = std::int16_t(cells.size());
    for (int i = 0; i < cells.size(); ++i) state.cells << PlacedCell{i, cells[i], {}, {}, {}};
    return state;
  }

  Placed answer = Placed::Done;
  QStringList placed, cells;
};

class Session : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(root.mkpath("watched") && root.mkpath("keep"));
    watched = root.filePath("watched");
  }
  WatchSession::Setup setup(const QString& folder) const {
    return {folder, root.filePath("keep/page.json"), root.filePath("keep/journal"), false, true, {10, 50, 500}};
  }
  // Opens and starts a session on folder; its problem, if any.
  QString begin(WatchSession& session) {
    if (QString problem = session.open(); !problem.isEmpty()) return problem;
    return session.watch();
  }
  // A file arrives whole, written elsewhere and moved in.
  void arrive(const QByteArray& name) {
    const QByteArray made = native_path::encode(root.filePath("made-")) + name;
    const int file = ::open(made.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::write(file, "x", 1), 1);
    ::close(file);
    ASSERT_EQ(::rename(made.constData(), (native_path::encode(watched) + '/' + name).constData()), 0);
  }
  void modifiedBy(const QString& path, int seconds) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(seconds), QFileDevice::FileModificationTime));
  }
  // Names that are not UTF-8 are beyond QTemporaryDir's own removal.
  void TearDown() override { ::unlink((native_path::encode(watched) + "/\xff" "1.jpg").constData()); }
  QSet<QString> journal() const { return WatchJournal::read(root.filePath("keep/journal"), watched).value_or(QSet<QString>()); }
  std::optional<PageState> kept() const { return readPageState(root.filePath("keep/page.json")).state; }

  QTemporaryDir temp;
  QDir root{temp.path()};
  QString watched;
  TwoCellPage page;
};

}  // namespace

// What is recorded when something fails: never a file that no page on disk holds.
TEST_F(Session, AFileIsRecordedOnlyOnceThePageHoldingItIsOnDisk) {
  WatchSession session(page, setup(watched));
  ASSERT_EQ(begin(session), QString());
  // The kept page cannot be written (a folder stands in its place): the file on the page being
  // built is on no disk, so it is not recorded, and the watch ends saying why.
  ASSERT_TRUE(root.mkpath("keep/page.json/blocked"));
  arrive("a.jpg");
  ASSERT_TRUE(waitFor([&] { return !session.active(); }));
  EXPECT_TRUE(page.placed.contains(QDir(watched).filePath("a.jpg")));
  EXPECT_FALSE(journal().contains("a.jpg")) << "a.jpg is on the page being built, which is kept nowhere";
  EXPECT_TRUE(session.failed());
  EXPECT_TRUE(session.failure().contains(root.filePath("keep/page.json"))) << session.failure().toStdString();
}

TEST_F(Session, AFileWhosePageWasSavedIsRecordedEvenWhenTheKeptPageFails) {
  WatchSession session(page, setup(watched));
  ASSERT_EQ(begin(session), QString());
  arrive("a.jpg");
  ASSERT_TRUE(waitFor([&] { return journal().contains("a.jpg"); }));
  ASSERT_TRUE(QFile::remove(root.filePath("keep/page.json")) && root.mkpath("keep/page.json/blocked"));
  arrive("b.jpg");  // fills the page, which is saved
  ASSERT_TRUE(waitFor([&] { return !session.active(); }));
  EXPECT_TRUE(journal().contains("b.jpg")) << "its page is on disk: placing it again would show it twice";
}

// A page that could not be written stays, full, on the kept page with its last file: known at
// the next start from there, not from the journal; an unfinished file is named by neither.
TEST_F(Session, AStuckPageOrAFileCutShortByTheClosingProgramIsNotRecorded) {
  struct Row {
    const char* name;
    WatchedPage::Placed answer;
    bool lastFileKept;
  };
  for (const Row& row : {Row{"page stuck", WatchedPage::Placed::PageStuck, true},
                         Row{"interrupted", WatchedPage::Placed::Interrupted, false}}) {
    SCOPED_TRACE(row.name);
    QDir(root.filePath("keep")).removeRecursively();
    QDir(watched).removeRecursively();
    ASSERT_TRUE(root.mkpath("watched"));
    TwoCellPage fresh;
    WatchSession session(fresh, setup(watched));
    ASSERT_EQ(begin(session), QString());
    arrive("a.jpg");
    ASSERT_TRUE(waitFor([&] { return journal().contains("a.jpg"); }));
    fresh.answer = row.answer;
    arrive("b.jpg");
    ASSERT_TRUE(waitFor([&] { return !session.active(); }));
    EXPECT_FALSE(journal().contains("b.jpg"));
    ASSERT_TRUE(kept());
    EXPECT_EQ(kept()->lastFile == QDir(watched).filePath("b.jpg"), row.lastFileKept);
    EXPECT_EQ(session.failed(), row.answer == WatchedPage::Placed::PageStuck);
  }
}

TEST_F(Session, AJournalWhoseFolderWasRemovedEndsTheWatch) {
  WatchSession session(page, setup(watched));
  ASSERT_EQ(begin(session), QString());
  arrive("a.jpg");
  arrive("b.jpg");  // the page is saved: from now on only the journal knows the two
  ASSERT_TRUE(waitFor([&] { return journal().contains("b.jpg"); }));
  ASSERT_TRUE(QDir(root.filePath("keep")).removeRecursively());
  arrive("c.jpg");
  ASSERT_TRUE(waitFor([&] { return !session.active(); }));
  EXPECT_TRUE(session.failure().contains(root.filePath("keep/journal"))) << session.failure().toStdString();
}

// Started again, the watch knows every file however it is reached: through a link to the folder,
// by a name that is not UTF-8 beside the name Qt would make of it, and with its journal gone but
// its kept page there.
TEST_F(Session, AStartAgainKnowsEveryFileThroughALinkAndByItsBytes) {
  {
    WatchSession session(page, setup(watched));
    ASSERT_EQ(begin(session), QString());
    arrive("\xff" "1.jpg");
    ASSERT_TRUE(waitFor([&] { return page.placed.size() == 1; }));
    session.stop();
  }
  arrive("?1.jpg");  // while stopped
  ASSERT_TRUE(QFile::link(watched, root.filePath("link")));
  TwoCellPage again;
  again.cells = page.cells;
  WatchSession session(again, setup(root.filePath("link")));
  ASSERT_EQ(begin(session), QString());
  EXPECT_EQ(session.leftAlone(), 0) << "a carried-on watch, not a first start";
  ASSERT_TRUE(waitFor([&] { return again.placed.size() == 1; }));
  waitFor([] { return false; }, 200);  // time enough for a second placing, were there one
  EXPECT_EQ(again.placed, QStringList{QDir(root.filePath("link")).filePath("?1.jpg")})
      << "the name that is not UTF-8 is known; the real ?1.jpg is placed once";
}

// The page kept names its files through the folder's real path; watched through a link, the
// file that filled its last cell is still known by its name, whose journal line a crash lost.
TEST_F(Session, AKeptPagesFilesAreKnownThroughAnySpellingOfTheFolder) {
  arrive("a.jpg");
  PageState state;
  state.grid = QSize(2, 1);
  state.cell = QSize(8, 8);
  state.filled = 1;
  state.cells << PlacedCell{0, QDir(watched).filePath("a.jpg"), {}, {}, {}};
  state.lastFile = QDir(watched).filePath("a.jpg");
  ASSERT_EQ(writePageState(root.filePath("keep/page.json"), state), QString());
  {
    WatchJournal journal;
    ASSERT_EQ(journal.open(root.filePath("keep/journal"), watched, true), QString());
  }
  ASSERT_TRUE(QFile::link(watched, root.filePath("link")));
  page.cells = {QDir(watched).filePath("a.jpg")};
  WatchSession session(page, setup(root.filePath("link")));
  ASSERT_EQ(begin(session), QString());
  arrive("b.jpg");
  ASSERT_TRUE(waitFor([&] { return !page.placed.isEmpty(); }));
  waitFor([] { return false; }, 200);
  EXPECT_EQ(page.placed, QStringList{QDir(root.filePath("link")).filePath("b.jpg")}) << "a.jpg was placed twice";
}

TEST_F(Session, AKeptPageWithoutItsJournalIsNoFirstStart) {
  arrive("before.jpg");
  PageState state;
  state.grid = QSize(2, 1);
  state.cell = QSize(8, 8);
  ASSERT_EQ(writePageState(root.filePath("keep/page.json"), state), QString());
  // Older than the kept page: dealt with before it was written. Newer: arrived since.
  modifiedBy(QDir(watched).filePath("before.jpg"), -60);
  arrive("after.jpg");
  modifiedBy(QDir(watched).filePath("after.jpg"), 60);
  WatchSession session(page, setup(watched));
  ASSERT_EQ(begin(session), QString());
  ASSERT_TRUE(waitFor([&] { return page.placed.size() == 1; }));
  EXPECT_EQ(page.placed, QStringList{QDir(watched).filePath("after.jpg")});
  EXPECT_EQ(session.leftAlone(), 0);
}

TEST_F(Session, TheFirstWatchMakesTheFolderOfItsJournal) {
  WatchSession session(page, {watched, root.filePath("new/page.json"), root.filePath("new/journal"), false, true, {10, 50, 500}});
  ASSERT_EQ(begin(session), QString());
  arrive("a.jpg");
  ASSERT_TRUE(waitFor([&] {
    return WatchJournal::read(root.filePath("new/journal"), watched).value_or(QSet<QString>()).contains("a.jpg");
  }));
}

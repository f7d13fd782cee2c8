/*
 * Checks that a page in progress, kept in a JSON state file when one window closes, is rebuilt by
 * the next window started on the same settings, and that a damaged or inconsistent state file is
 * refused. KeptPage fills three of four cells on page 7, writes the state with
 * keepPageForNextStart and unloads the first form. startAgain then loads a second Form1 and
 * resumes from that file, so each test compares the two windows. The bad-file tests overwrite the
 * kept state with writeState before calling startAgain.
 */
#include "engine/run/PageState.h"
#include "window/LiveFolderTexts.h"
#include "window/PageResume.h"
#include "support/FormFixture.h"
#include "support/TestImages.h"

#include <QDir>
#include <QFile>

namespace {

// A window closed with three of its four cells filled on page 7, and a second window started
// afterwards from the same settings.
class KeptPage : public FormFixture {
 protected:
  void SetUp() override {
    load();
    form->textPage.setText(QStringLiteral("7"));
    fillCells(3);
    form->textFolder.setText(QDir::toNativeSeparators(temp.path()) + QDir::separator());
    // An empty string means the state was written; otherwise the string holds the reason.
    ASSERT_EQ(keepPageForNextStart(*form, statePath), QString());
    form->Form_Unload();
  }
  Form1& startAgain() {
    // The second window gets its own FakeUiServices but shares the same settings and pictures.
    // resumeKeptPage runs only after Form_Load has set the window up.
    next = std::make_unique<Form1>(nextUi, settings, pictures);
    next->Form_Load();
    resumeKeptPage(*next, statePath);
    return *next;
  }
  void writeState(const QByteArray& text) {
    QFile file(statePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  const QString statePath = temp.filePath(QStringLiteral("config/page-in-progress.json"));
  FakeUiServices nextUi;
  std::unique_ptr<Form1> next;
};

}  // namespace

TEST_F(KeptPage, IsBuiltAgainWithItsPicturesPageNumberAndFolder) {
  const Form1& again = startAgain();
  EXPECT_EQ(again.cellCount(), 3);
  EXPECT_EQ(again.textPage.text(), "7");
  EXPECT_EQ(again.textFolder.text(), form->textFolder.text());
  EXPECT_EQ(again.PicThumDest.image(), form->PicThumDest.image());
  EXPECT_EQ(again.filledCells(), form->filledCells());
  EXPECT_TRUE(again.StatusBar1.panelText(1).contains(u'3')) << again.StatusBar1.panelText(1).toStdString();
}

TEST_F(KeptPage, AMissingFileLeavesItsCellEmptyAndIsNamed) {
  const QList<PlacedCell> cells = form->filledCells();
  // The second of the three kept pictures is deleted before the restart.
  ASSERT_TRUE(QFile::remove(cells[1].path));
  const Form1& again = startAgain();
  EXPECT_EQ(again.cellCount(), 3) << "the next picture still goes into the fourth cell";
  const QImage canvas = again.PicThumDest.image();
  // The default layout has 320 x 240 cells, so cell 1 spans x 320 to 640 of the top row. It stays
  // black while cell 0 matches the first window.
  const QRect second(320, 0, 320, 240);
  EXPECT_TRUE(isFilledWith(canvas.copy(second), qRgb(0, 0, 0)));
  EXPECT_EQ(canvas.copy(0, 0, 320, 240), form->PicThumDest.image().copy(0, 0, 320, 240));
  EXPECT_TRUE(again.StatusBar1.panelText(1).contains(QFileInfo(cells[1].path).fileName()))
      << again.StatusBar1.panelText(1).toStdString();
}

// The reset that clears the canvas tells the window, which forgets the kept page; a window
// closed with an empty page keeps none.
TEST_F(KeptPage, AResetOrAnEmptyPageForgetsIt) {
  ASSERT_TRUE(QFile::exists(statePath));
  // Only this handler removes the file when the reset emits pageDiscarded, so it plays the part of
  // whatever listens to the window's events.
  QObject::connect(&form->events, &WindowEvents::pageDiscarded, [this] { forgetPageState(statePath); });
  form->BtnAllReset_Click();
  EXPECT_FALSE(QFile::exists(statePath));

  // The state file is gone, so the new window starts empty and keeping its page writes nothing.
  // The first window is empty after its reset, so keeping it writes nothing either.
  ASSERT_EQ(keepPageForNextStart(startAgain(), statePath), QString());
  EXPECT_FALSE(QFile::exists(statePath));
  ASSERT_EQ(keepPageForNextStart(*form, statePath), QString());
  EXPECT_FALSE(QFile::exists(statePath)) << "an empty page leaves no file";
}

struct BadState {
  const char* name;
  QByteArray text;
};

class KeptPageIgnored : public KeptPage, public ::testing::WithParamInterface<BadState> {};

// A state listing cell 0 over and over: refused from its length alone, before any entry is read
// (read one by one, each would be decoded again).
QByteArray entriesForThreeCells(int entries) {
  // Each entry names cell 0, so the 20000 entries of the test far outrun the three filled cells.
  QByteArray cells;
  for (int i = 0; i < entries; ++i) cells += QByteArray(i ? "," : "") + R"({"cell":0,"file":"/a.png"})";
  return R"({"page":1,"folder":"/","grid":{"columns":2,"rows":2},"cell":{"width":320,"height":240},"filled":3,"cells":[)" +
         cells + "]}";
}

// Whatever the file holds, a start goes on with an empty page and says why in panel 1: the
// reason where the panel shows it, the long path of the file in its tooltip.
TEST_P(KeptPageIgnored, LeavesTheCanvasEmptyWithANote) {
  writeState(GetParam().text);
  const Form1& again = startAgain();
  EXPECT_EQ(again.cellCount(), 0);
  EXPECT_TRUE(isFilledWith(again.PicThumDest.image(), qRgb(0, 0, 0)));
  const QString note = again.StatusBar1.panelText(1);
  // The note begins with the unreadable-state text built without a reason, and it must be longer
  // than that text, so a reason follows.
  EXPECT_TRUE(note.startsWith(live_texts::keptPageUnreadable(QString()))) << note.toStdString();
  EXPECT_GT(note.size(), live_texts::keptPageUnreadable(QString()).size()) << "no reason given";
  EXPECT_FALSE(note.contains(statePath)) << note.toStdString();
  EXPECT_EQ(again.StatusBar1.panelToolTip(1), statePath);
}

// Each case breaks one rule of an otherwise plausible state. The cases are: a file that is not
// JSON, or not an object; no cells list; more filled cells than the 2 x 2 grid's four; a cell at
// or past the filled count; page 0; and a grid other than the window's. The rest are: a cell
// listed twice; unknown fields at either level; a video frame at or past its frame count; and a
// frame given without a frame count. The test names come from each case's name field.
INSTANTIATE_TEST_SUITE_P(
    Files, KeptPageIgnored,
    ::testing::Values(
        BadState{"NotJson", "\x89PNG garbage"}, BadState{"NotAnObject", "[1, 2, 3]"},
        BadState{"CellsMissing", R"({"page":1,"folder":"/","grid":{"columns":2,"rows":2},"cell":{"width":320,"height":240},"filled":2})"},
        BadState{"MoreFilledThanThePageHas",
                 R"({"page":1,"folder":"/","grid":{"columns":2,"rows":2},"cell":{"width":320,"height":240},"filled":5,"cells":[]})"},
        BadState{"CellBeyondTheFilledOnes",
                 R"({"page":1,"folder":"/","grid":{"columns":2,"rows":2},"cell":{"width":320,"height":240},"filled":1,"cells":[{"cell":3,"file":"/a.png"}]})"},
        BadState{"PageZero",
                 R"({"page":0,"folder":"/","grid":{"columns":2,"rows":2},"cell":{"width":320,"height":240},"filled":1,"cells":[]})"},
        BadState{"AnotherGrid",
                 R"({"page":1,"folder":"/","grid":{"columns":3,"rows":2},"cell":{"width":320,"height":240},"filled":1,"cells":[]})"},
        BadState{"TwentyThousandEntriesForThreeCells", entriesForThreeCells(20000)},
        BadState{"ACellTwice",
                 R"({"page":1,"folder":"/","grid":{"columns":2,"rows":2},"cell":{"width":320,"height":240},"filled":2,"cells":[{"cell":0,"file":"/a.png"},{"cell":0,"file":"/b.png"}]})"},
        BadState{"AnUnknownField",
                 R"({"page":1,"folder":"/","grid":{"columns":2,"rows":2},"cell":{"width":320,"height":240},"filled":1,"cells":[],"extra":1})"},
        BadState{"AFrameBeyondTheVideosFrames",
                 R"({"page":1,"folder":"/","grid":{"columns":2,"rows":2},"cell":{"width":320,"height":240},"filled":1,"cells":[{"cell":0,"file":"/a.mp4","frame":3,"frames":3}]})"},
        BadState{"AFrameWithoutTheVideosFrames",
                 R"({"page":1,"folder":"/","grid":{"columns":2,"rows":2},"cell":{"width":320,"height":240},"filled":1,"cells":[{"cell":0,"file":"/a.mp4","frame":1}]})"},
        BadState{"AnUnknownFieldOfACell",
                 R"({"page":1,"folder":"/","grid":{"columns":2,"rows":2},"cell":{"width":320,"height":240},"filled":1,"cells":[{"cell":0,"file":"/a.png","size":9}]})"}),
    [](const auto& info) { return std::string(info.param.name); });

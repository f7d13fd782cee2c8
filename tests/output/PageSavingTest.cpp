/*
 * Checks how one full page is saved to a file of its own: when the overwrite question is asked and
 * what each answer leaves behind, what each format holds, where a page may and may not land, and
 * how a failure is reported. The parameterised suites cross every file-per-page format with
 * scripted overwrite flows or with failure setups, and name each instance after both parts. Each
 * test drives the form through SavePageFixture, scripts any dialog answer before the save, and
 * then checks the file, the recorded questions and messages, the status panel, the canvas and the
 * save buttons.
 */
#include "output/SavePageFixture.h"
#include "platform/CurrentFolder.h"
#include "platform/FileReplacement.h"
#include "platform/ReasonTexts.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <optional>

namespace {

// ---- The overwrite question ----

struct OverwriteFlow {
  // Appended to the format's name to form the instance name, so each flow name must be unique and
  // valid in a test name.
  const char* name;
  bool fileExists;
  // Set as the checkbox value, 0 or 1; ticked means an existing file is replaced without asking.
  int overWrite;              // chkOverWrite
  // Empty when no question may appear; the test then requires that no question was recorded.
  std::optional<bool> answer;  // the scripted answer when a question is expected
  Form1::SaveOutcome outcome;
};

// A question is expected only when the file exists and the box is unticked, and only a No ends in
// OverwriteDeclined.
const OverwriteFlow kFlows[] = {
    {"NoFile", false, 0, std::nullopt, Form1::SaveOutcome::Written},
    {"ExistsAndTicked", true, 1, std::nullopt, Form1::SaveOutcome::Written},
    {"ExistsUntickedYes", true, 0, true, Form1::SaveOutcome::Written},
    {"ExistsUntickedNo", true, 0, false, Form1::SaveOutcome::OverwriteDeclined},
};

class OverwriteFlows : public SavePageFixture,
                       public ::testing::WithParamInterface<std::tuple<PageFormat, OverwriteFlow>> {};

TEST_P(OverwriteFlows, AskOnlyWhenNeededAndActOnTheAnswer) {
  // Each instance pairs one format from kFilePerPageFormats with one flow.
  const auto [format, flow] = GetParam();
  const QString path = pagePath(format);
  // Known contents let the declined case prove that the old file was left byte for byte.
  if (flow.fileExists) writeText(path, "the page saved before");
  form->chkOverWrite.setValue(flow.overWrite);
  if (flow.answer) ui.answer({*flow.answer});
  // A deep copy, so the comparison after the save sees the canvas as it was before.
  const QImage canvasBefore = form->PicThumDest.image().copy();

  EXPECT_EQ(save(format), flow.outcome);

  if (flow.answer) {
    ASSERT_EQ(ui.questions().size(), 1u);
    // The question names the full page path, followed by the program's fixed question text.
    EXPECT_EQ(ui.questions()[0].text, path + QStringLiteral("を上書保存しますか？"));
    EXPECT_EQ(ui.questions()[0].title, QStringLiteral("画像の保存"));
    EXPECT_EQ(ui.questions()[0].question, Question::ReplaceFile);
  } else {
    EXPECT_TRUE(ui.questions().empty());
  }
  EXPECT_FALSE(ui.unansweredQuestion());
  EXPECT_TRUE(ui.messages().empty());

  // A written page is checked against the canvas, and the canvas itself is left untouched; with
  // the three cells still filled, both save buttons stay enabled.
  if (flow.outcome == Form1::SaveOutcome::Written) {
    expectPageHoldsCanvas(format, path);
    EXPECT_EQ(form->StatusBar1.panelText(1), savedStatus(path));
    EXPECT_EQ(form->PicThumDest.image(), canvasBefore) << "turning the page is the caller's business";
    EXPECT_EQ(form->cellCount(), 3);
    EXPECT_TRUE(form->btnBMP.enabled());
    EXPECT_TRUE(form->btnJPG.enabled());
  } else {
    // A declined overwrite keeps the old file and drops the page: the status panel keeps kBefore,
    // the canvas goes back to its blank background, no cell stays filled and both save buttons are
    // disabled.
    EXPECT_EQ(contents(path), QByteArray("the page saved before"));
    EXPECT_EQ(form->StatusBar1.panelText(1), kBefore);
    EXPECT_EQ(form->PicThumDest.image().size(), canvasSize());
    EXPECT_TRUE(isFilledWith(form->PicThumDest.image(), form->PicThumDest.background()));
    EXPECT_EQ(form->cellCount(), 0);
    EXPECT_FALSE(form->btnBMP.enabled());
    EXPECT_FALSE(form->btnJPG.enabled());
  }
  // The page number stays at 1 whatever the outcome; saving never advances it.
  EXPECT_EQ(form->textPage.text(), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Flows, OverwriteFlows,
                         ::testing::Combine(::testing::ValuesIn(kFilePerPageFormats),
                                            ::testing::ValuesIn(kFlows)),
                         [](const auto& info) {
                           // For example, a format name followed by "ExistsUntickedNo" names the
                           // case that declines.
                           return pageFormatName(std::get<0>(info.param)).toStdString() +
                                  std::get<1>(info.param).name;
                         });

// ---- What is written ----

using PageSaving = SavePageFixture;

TEST_F(PageSaving, BmpHoldsTheCanvasExactly) {
  drawOnCanvas(noiseImage(canvasSize()));
  ASSERT_EQ(form->btnBMP_Click(), Form1::SaveOutcome::Written);
  // BMP is lossless, so after conversion to the canvas's RGB32 format the saved page must equal
  // the canvas pixel for pixel.
  EXPECT_EQ(QImage(pagePath(PageFormat::Bmp)).convertToFormat(QImage::Format_RGB32), form->PicThumDest.image());
}

// Two saves of the same canvas at quality 10 and 95, to pages 1 and 2, so the files sit side by
// side. The higher quality must give a file more than three times larger and a smaller mean
// channel difference from the canvas.
TEST_F(PageSaving, JpegIsTheCanvasAtTheSlidersQuality) {
  ASSERT_EQ(canvasSize(), QSize(640, 480));
  drawOnCanvas(noiseImage(canvasSize()));
  form->textPage.setText(QStringLiteral("1"));
  form->Slider1.setValue(10);
  ASSERT_EQ(form->btnJPG_Click(), Form1::SaveOutcome::Written);
  form->textPage.setText(QStringLiteral("2"));
  form->Slider1.setValue(95);
  ASSERT_EQ(form->btnJPG_Click(), Form1::SaveOutcome::Written);

  const QString low = pagePath(PageFormat::Jpeg, "001"), high = pagePath(PageFormat::Jpeg, "002");
  EXPECT_EQ(QImage(low).size(), QSize(640, 480));
  EXPECT_LT(QFileInfo(low).size() * 3, QFileInfo(high).size());
  EXPECT_LT(meanChannelDifference(QImage(high), form->PicThumDest.image()),
            meanChannelDifference(QImage(low), form->PicThumDest.image()));
}

// Both buttons save the same page 7 under one name, padded to 007, with only the extension
// differing; the status panel reports the last save, here the JPEG.
TEST_F(PageSaving, OnePageInBothFormatsDiffersOnlyInTheExtension) {
  form->textPage.setText(QStringLiteral("7"));
  ASSERT_EQ(form->btnBMP_Click(), Form1::SaveOutcome::Written);
  ASSERT_EQ(form->btnJPG_Click(), Form1::SaveOutcome::Written);
  EXPECT_TRUE(QFileInfo(pagePath(PageFormat::Bmp, "007")).isFile());
  EXPECT_TRUE(QFileInfo(pagePath(PageFormat::Jpeg, "007")).isFile());
  EXPECT_EQ(form->StatusBar1.panelText(1), savedStatus(pagePath(PageFormat::Jpeg, "007")));
}

// Page 1000 with three digits must not land on the file of page 0 or any other page.
TEST_F(PageSaving, PagesBeyondTheDigitCountKeepTheirOwnFiles) {
  form->textPage.setText(QStringLiteral("1000"));
  ASSERT_EQ(form->btnBMP_Click(), Form1::SaveOutcome::Written);
  form->textPage.setText(QStringLiteral("2000"));
  ASSERT_EQ(form->btnBMP_Click(), Form1::SaveOutcome::Written);
  EXPECT_TRUE(QFileInfo(pagePath(PageFormat::Bmp, "1000")).isFile());
  EXPECT_TRUE(QFileInfo(pagePath(PageFormat::Bmp, "2000")).isFile());
  EXPECT_FALSE(QFileInfo::exists(pagePath(PageFormat::Bmp, "000")));
}

TEST_F(PageSaving, JapaneseFolderAndBaseName) {
  // The folder holds a space, and the base name mixes half-width katakana with a character beyond
  // the basic plane, so the path must survive every encoding step intact.
  const QString folder = temp.filePath(QStringLiteral("写真 まとめ"));
  ASSERT_TRUE(QDir().mkpath(folder));
  form->textFolder.setText(QDir::toNativeSeparators(folder) + QDir::separator());
  form->textFileName.setText(QStringLiteral("ｷﾙﾄ𠮷"));
  ASSERT_EQ(form->btnJPG_Click(), Form1::SaveOutcome::Written);
  const QString path = folder + QStringLiteral("/ｷﾙﾄ𠮷001.jpg");
  EXPECT_EQ(QImage(path).size(), canvasSize());
  EXPECT_EQ(form->StatusBar1.panelText(1), savedStatus(path));
}

// The page design's DPI goes into the formats beyond the option buttons, as print size.
TEST_F(PageSaving, PngAndTiffPagesCarryTheDesignsDpi) {
  PageDesign design = form->pageDesign();
  // 150 dpi is 150 / 0.0254 ≈ 5905.5 dots per metre; the check allows one dot either way around
  // 5906.
  design.dpi = 150;
  form->setPageDesign(design);
  for (PageFormat format : {PageFormat::Png, PageFormat::Tiff}) {
    ASSERT_EQ(save(format), Form1::SaveOutcome::Written);
    const QImage written(pagePath(format));
    EXPECT_NEAR(written.dotsPerMeterX(), 5906, 1) << pagePath(format).toStdString();
    EXPECT_NEAR(written.dotsPerMeterY(), 5906, 1) << pagePath(format).toStdString();
  }
}

// ---- Where a page may land ----

// A symbolic link at the page's name is replaced by the page; its target is never written.
TEST_F(PageSaving, ALinkAtThePageNameIsReplacedAndItsTargetKept) {
  const QString elsewhere = temp.filePath(QStringLiteral("elsewhere"));
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  writeText(elsewhere + QStringLiteral("/important.txt"), "keep");
  const QString path = pagePath(PageFormat::Jpeg);
  // Replacing the link must not write through it: the target keeps "keep" and the page becomes a
  // plain file.
  ASSERT_TRUE(QFile::link(elsewhere + QStringLiteral("/important.txt"), path));
  form->chkOverWrite.setValue(1);

  ASSERT_EQ(form->btnJPG_Click(), Form1::SaveOutcome::Written);
  EXPECT_FALSE(QFileInfo(path).isSymLink());
  expectPageHoldsCanvas(PageFormat::Jpeg, path);
  EXPECT_EQ(contents(elsewhere + QStringLiteral("/important.txt")), QByteArray("keep"));
}

// A link whose target does not exist still stands at the name: the user is asked, and a No
// creates nothing anywhere.
TEST_F(PageSaving, ALinkToNothingCountsAsAnExistingPage) {
  const QString target = temp.filePath(QStringLiteral("created-elsewhere.txt"));
  const QString path = pagePath(PageFormat::Bmp);
  // The target is never created, so only a check that does not follow the link finds something
  // standing at the page's name.
  ASSERT_TRUE(QFile::link(target, path));
  form->chkOverWrite.setValue(0);
  ui.answer({false});

  EXPECT_EQ(form->btnBMP_Click(), Form1::SaveOutcome::OverwriteDeclined);
  ASSERT_EQ(ui.questions().size(), 1u);
  EXPECT_EQ(ui.questions()[0].text, path + QStringLiteral("を上書保存しますか？"));
  // A No must not write through the dangling link either; the link itself is left in place.
  EXPECT_FALSE(QFileInfo::exists(target));
  EXPECT_TRUE(QFileInfo(path).isSymLink());
}

// The folder is the user's choice; the base name only names files in it.
TEST_F(PageSaving, ABaseNameWithAFolderPartIsRefusedWithTheName) {
  ASSERT_TRUE(QDir().mkpath(temp.filePath(QStringLiteral("pages"))));
  form->textFolder.setText(temp.filePath(QStringLiteral("pages")) + QDir::separator());
  // The folder part of "../escaped" would climb out of "pages" into the temporary root, which must
  // stay empty.
  form->textFileName.setText(QStringLiteral("../escaped"));
  form->chkOverWrite.setValue(0);

  EXPECT_EQ(form->btnJPG_Click(), Form1::SaveOutcome::Failed);
  EXPECT_TRUE(ui.questions().empty());
  ASSERT_EQ(ui.messages().size(), 1u);
  const QString& text = ui.messages()[0].text;
  // The message starts with the full path the save would have used, and it quotes the base name as
  // typed.
  EXPECT_TRUE(text.startsWith(temp.filePath(QStringLiteral("pages/../escaped001.jpg")) +
                              QStringLiteral(" を保存できませんでした｡\n"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("「../escaped」"))) << text.toStdString();
  EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files), QStringList());
  EXPECT_EQ(form->StatusBar1.panelText(1), kBefore);
}

// Runs with the current folder deleted and gives it back afterwards.
class WithoutACurrentFolder : public SavePageFixture {
 protected:
  void SetUp() override {
    SavePageFixture::SetUp();
    // The working folder is made, entered and then removed, leaving the process in a folder that
    // no longer exists; TearDown returns to the one saved here.
    previous = QDir::currentPath();
    const QString gone = temp.filePath(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkpath(gone));
    ASSERT_TRUE(QDir::setCurrent(gone));
    ASSERT_TRUE(QDir().rmdir(gone));
  }
  void TearDown() override { QDir::setCurrent(previous); }
  QString previous;
};

TEST_F(WithoutACurrentFolder, ARelativeSaveFolderIsRefusedNotResolvedAgainstTheRoot) {
  // The process id makes the name unique, so a file at the root can only come from this run.
  const QString base = QStringLiteral("pixquilt-gonecwd-%1-").arg(QCoreApplication::applicationPid());
  form->textFolder.setText(QString());
  form->textFileName.setText(base);

  EXPECT_EQ(form->btnBMP_Click(), Form1::SaveOutcome::Failed);
  const QString misplaced = QDir::rootPath() + base + QStringLiteral("001.bmp");
  EXPECT_FALSE(QFile::exists(misplaced));
  // Clears away any file left at the root, so a failure here does not litter it for later runs.
  QFile::remove(misplaced);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_TRUE(ui.messages()[0].text.endsWith(noCurrentFolderReason(base + QStringLiteral("001.bmp")))) << ui.messages()[0].text.toStdString();
}

// ---- Failures ----

enum class Trouble { MissingFolder, ParentIsAFile, NameIsAFolderTicked, NameIsAFolderAnsweredYes };
// Indexed by the enum's value, so the names must stay in Trouble's order.
const char* nameOf(Trouble trouble) {
  static const char* const kNames[] = {"InAMissingFolder", "UnderAFile", "OverAFolderWithOverwriteTicked",
                                       "OverAFolderAnsweredYes"};
  return kNames[int(trouble)];
}
// Lets gtest print a Trouble parameter by its name rather than as a number.
void PrintTo(Trouble trouble, std::ostream* out) { *out << nameOf(trouble); }
// The system's error behind each trouble, as the user reads it.
int errorOf(Trouble trouble) {
  switch (trouble) {
    case Trouble::MissingFolder: return ENOENT;
    case Trouble::ParentIsAFile: return ENOTDIR;
    case Trouble::NameIsAFolderTicked:
    case Trouble::NameIsAFolderAnsweredYes: return EISDIR;
  }
  // Reached only for a value outside the enum.
  return 0;
}

class FailingSave : public SavePageFixture, public ::testing::WithParamInterface<std::tuple<PageFormat, Trouble>> {};

// The user learns which file and why; the page stays on the canvas for another try, and the
// caller is told nothing was written.
TEST_P(FailingSave, ShowsTheFileAndTheReasonAndKeepsThePage) {
  const auto [format, trouble] = GetParam();
  // A plain file that serves as the parent folder in ParentIsAFile; every case checks that its
  // text is unchanged.
  writeText(temp.filePath(QStringLiteral("afile")), "text");
  QString path = pagePath(format);
  switch (trouble) {
    case Trouble::MissingFolder:
      form->textFolder.setText(temp.filePath(QStringLiteral("missing")) + QDir::separator());
      path = temp.filePath(QStringLiteral("missing/quiltra001")) + extension(format);
      break;
    case Trouble::ParentIsAFile:
      form->textFolder.setText(temp.filePath(QStringLiteral("afile")) + QDir::separator());
      path = temp.filePath(QStringLiteral("afile/quiltra001")) + extension(format);
      break;
    case Trouble::NameIsAFolderTicked:
      // The inner entry makes the folder non-empty, so a save that replaced the name would have to
      // remove it; the end of the test checks that it is still there.
      ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inner")));
      form->chkOverWrite.setValue(1);
      break;
    case Trouble::NameIsAFolderAnsweredYes:
      ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inner")));
      form->chkOverWrite.setValue(0);
      ui.answer({true});
      break;
  }
  const QImage canvasBefore = form->PicThumDest.image().copy();

  EXPECT_EQ(save(format), Form1::SaveOutcome::Failed);

  // Only the answered case asks first: with the box ticked, and when the name is free, nothing is
  // asked.
  EXPECT_EQ(ui.questions().size(), trouble == Trouble::NameIsAFolderAnsweredYes ? 1u : 0u);
  ASSERT_EQ(ui.messages().size(), 1u);
  // The message is the path, the program's fixed failure text and then the system's text for the
  // errno from errorOf.
  EXPECT_EQ(ui.messages()[0].text, path + QStringLiteral(" を保存できませんでした｡\n") + reason_texts::system(errorOf(trouble)));
  EXPECT_EQ(ui.messages()[0].title, QStringLiteral("画像の保存"));
  EXPECT_EQ(form->StatusBar1.panelText(1), kBefore);
  // The page stays on the canvas with its three cells, ready for another try.
  EXPECT_EQ(form->PicThumDest.image(), canvasBefore);
  EXPECT_EQ(form->cellCount(), 3);
  EXPECT_EQ(contents(temp.filePath(QStringLiteral("afile"))), QByteArray("text"));
  if (trouble == Trouble::NameIsAFolderTicked || trouble == Trouble::NameIsAFolderAnsweredYes) {
    EXPECT_TRUE(QFileInfo(path + QStringLiteral("/inner")).isDir());
  }
  // Hidden entries are listed too, so no temporary or partial file may remain beside afile.
  EXPECT_EQ(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("afile")});
}

INSTANTIATE_TEST_SUITE_P(Troubles, FailingSave,
                         ::testing::Combine(::testing::ValuesIn(kFilePerPageFormats),
                                            ::testing::Values(Trouble::MissingFolder, Trouble::ParentIsAFile,
                                                              Trouble::NameIsAFolderTicked,
                                                              Trouble::NameIsAFolderAnsweredYes)),
                         [](const auto& info) {
                           return pageFormatName(std::get<0>(info.param)).toStdString() +
                                  nameOf(std::get<1>(info.param));
                         });

}  // namespace

/*
 * Drives the linked grid fields of the settings form through scenario tables and two fixed tests.
 * Each scenario picks the setting mode, writes its setup steps and applies the grid with
 * btnSet_Click so the settings start unedited. It then attaches a draw counter to Picture1 and
 * writes the counted steps. After the last step it compares field texts, the dirty flag, the
 * skip-next-change flag and the number of draws. The fixed tests cover which field pair each mode
 * enables, and how spin buttons step, clamp and write through their text boxes.
 */
#include "support/FormFixture.h"

#include <string>
#include <vector>

// Scenario tables for the linked grid fields: each step writes one field as the user (or a spin
// button) would, and the expected texts, flags and preview draws are checked after the last step.
namespace {

// One text written into a named TextBox; if the name is not a TextBox on the form, write() fails
// the test.
struct Step {
  const char* field;
  const char* text;
};

struct Scenario {
  const char* name;
  int mode;  // selected index of CmbSettei after load
  std::vector<Step> setup;  // not counted
  std::vector<Step> steps;
  // Field names and the exact text each must show after the last step; fields not listed are not
  // checked.
  std::vector<std::pair<const char*, const char*>> texts;
  bool dirty;
  // Expected skipNextChange() after the last step.
  bool skip;
  // Expected number of observer calls made while Picture1 had no lines, counted during the steps
  // only.
  int previewDraws;
};

class LinkedFields : public FormFixture, public ::testing::WithParamInterface<Scenario> {
 protected:
  void write(const Step& step) {
    // A name that is missing or not a TextBox gives null, and the assertion reports the field
    // name.
    auto* box = dynamic_cast<TextBox*>(form->control(QString::fromLatin1(step.field)));
    ASSERT_NE(box, nullptr) << step.field;
    // Writing the text runs the box's change handler, so the linked partner fields update as they
    // do when typing.
    box->setText(QString::fromUtf8(step.text));
  }
};

TEST_P(LinkedFields, KeepPictureCellAndCountsInStep) {
  const Scenario& s = GetParam();
  load();
  form->CmbSettei.setListIndex(s.mode);
  for (const Step& step : s.setup) write(step);
  form->btnSet_Click();  // applying the grid leaves the settings unedited
  ASSERT_FALSE(form->settingsDirty());
  int draws = 0;
  // The counter is attached after setup and btnSet_Click, so their draws are not counted; only
  // calls that find Picture1 with no lines add one.
  form->Picture1.setObserver([&] { draws += form->Picture1.lines().empty() ? 1 : 0; });
  for (const Step& step : s.steps) write(step);
  for (const auto& [field, text] : s.texts) {
    auto* box = dynamic_cast<TextBox*>(form->control(QString::fromLatin1(field)));
    EXPECT_EQ(box->text().toStdString(), text) << field;
  }
  EXPECT_EQ(form->settingsDirty(), s.dirty);
  // An overflowing product sets this flag: with 100 columns a cell width of 400 would give 40000,
  // so textSizeX stays 30000. The next size change is then swallowed without marking dirty or
  // drawing, and the one after it works again.
  EXPECT_EQ(form->skipNextChange(), s.skip);
  EXPECT_EQ(draws, s.previewDraws);
}

// Indexes of CmbSettei: 0 edits the total size fields and 1 edits the cell fields, as SettingModes
// shows.
constexpr int kTotal = 0, kThumb = 1;

// In total mode a cell is the size over the default 2 columns or rows, rounded half to even: 641 /
// 2 = 320.5 gives 320, and 643 / 2 = 321.5 gives 322. In cell mode the size is the cell rounded to
// an integer times the count, so 2.5 with 3 columns gives 2 × 3 = 6, while the height rounds the
// real product, 7.5 to 8. Counts that are letters, zero or negative come back as 4; textKetasu
// above 5 becomes 5, and an unreadable value or 40000 becomes 1.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, LinkedFields,
    ::testing::Values(
        Scenario{"Width641GivesCell320", kTotal, {}, {{"textSizeX", "641"}}, {{"textThWidth", "320"}}, true, false, 1},
        Scenario{"Width643GivesCell322", kTotal, {}, {{"textSizeX", "643"}}, {{"textThWidth", "322"}}, true, false, 1},
        Scenario{"EmptiedWidthComesBackAs640", kTotal, {{"textSizeX", "800"}}, {{"textSizeX", ""}},
                 {{"textSizeX", "640"}, {"textThWidth", "320"}}, true, false, 2},
        Scenario{"EmptiedHeightComesBackAs1", kTotal, {}, {{"textSizeY", ""}},
                 {{"textSizeY", "1"}, {"textThHeight", "0"}}, true, false, 2},
        Scenario{"LettersInColumnsGiveFour", kTotal, {}, {{"textTATE", "ab"}}, {{"textTATE", "4"}, {"textThWidth", "160"}}, true, false, 2},
        Scenario{"ZeroColumnsGiveFour", kThumb, {}, {{"textTATE", "0"}}, {{"textTATE", "4"}, {"textSizeX", "1280"}}, true, false, 2},
        Scenario{"NegativeRowsGiveFour", kTotal, {}, {{"textYOKO", "-3"}}, {{"textYOKO", "4"}, {"textThHeight", "120"}}, true, false, 2},
        Scenario{"PartnerIsNeverTested", kTotal, {{"textYOKO", "100"}}, {{"textSizeY", "40"}}, {{"textThHeight", "0"}}, true, false, 1},
        Scenario{"WidthProductMultipliesIntegers", kThumb, {{"textTATE", "3"}}, {{"textThWidth", "2.5"}},
                 {{"textThWidth", "2.5"}, {"textSizeX", "6"}}, true, false, 1},
        Scenario{"HeightProductRoundsTheRealProduct", kThumb, {{"textYOKO", "3"}}, {{"textThHeight", "2.5"}},
                 {{"textThHeight", "2.5"}, {"textSizeY", "8"}}, true, false, 1},
        Scenario{"OverflowLeavesThePartnerAndTheFlag", kThumb, {{"textTATE", "100"}, {"textThWidth", "300"}},
                 {{"textThWidth", "400"}}, {{"textSizeX", "30000"}}, true, true, 1},
        Scenario{"OverflowSwallowsTheNextSizeChange", kThumb, {{"textTATE", "100"}, {"textThWidth", "300"}, {"textThWidth", "400"}},
                 {{"textThHeight", "100"}}, {{"textSizeX", "30000"}, {"textSizeY", "480"}}, false, false, 0},
        Scenario{"TheChangeAfterTheSwallowedOneWorks", kThumb,
                 {{"textTATE", "100"}, {"textThWidth", "300"}, {"textThWidth", "400"}, {"textThHeight", "100"}},
                 {{"textThHeight", "100"}}, {{"textSizeY", "200"}}, true, false, 1},
        Scenario{"SameTextTwiceStillConsumesTheFlag", kTotal, {}, {{"textSizeX", "640"}, {"textSizeX", "640"}},
                 {{"textThWidth", "320"}}, true, false, 2},
        Scenario{"KetasuZero", kTotal, {}, {{"textKetasu", "0"}}, {{"textKetasu", "1"}}, false, false, 0},
        Scenario{"KetasuNine", kTotal, {}, {{"textKetasu", "9"}}, {{"textKetasu", "5"}}, false, false, 0},
        Scenario{"KetasuFiveAndAHalf", kTotal, {}, {{"textKetasu", "5.5"}}, {{"textKetasu", "5"}}, false, false, 0},
        Scenario{"KetasuLetters", kTotal, {}, {{"textKetasu", "x"}}, {{"textKetasu", "1"}}, false, false, 0},
        Scenario{"KetasuOutOfRange", kTotal, {}, {{"textKetasu", "40000"}}, {{"textKetasu", "1"}}, false, false, 0},
        Scenario{"PageZero", kTotal, {}, {{"textPage", "0"}}, {{"textPage", "1"}}, false, false, 0},
        Scenario{"Page999IsKept", kTotal, {}, {{"textPage", "999"}}, {{"textPage", "999"}}, false, false, 0},
        Scenario{"PageOutOfRange", kTotal, {}, {{"textPage", "40000"}}, {{"textPage", "1"}}, false, false, 0},
        Scenario{"EmptiedBaseName", kTotal, {}, {{"textFileName", ""}}, {{"textFileName", "quiltra"}}, false, false, 0},
        Scenario{"LoneBlankBaseNameIsKept", kTotal, {}, {{"textFileName", " "}}, {{"textFileName", " "}}, false, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

using SettingModes = FormFixture;

// Switching the mode only toggles which pair of text boxes and spin buttons is enabled; the texts
// stay as typed, including the 641 that breaks the 2-column relation, and nothing becomes dirty.
TEST_F(SettingModes, SwitchOnlyWhichPairIsEditable) {
  load();
  form->textSizeX.setText(QStringLiteral("641"));
  form->btnSet_Click();
  ASSERT_FALSE(form->settingsDirty());
  form->CmbSettei.setListIndex(1);
  EXPECT_FALSE(form->textSizeX.enabled());
  EXPECT_FALSE(form->textSizeY.enabled());
  EXPECT_FALSE(form->UDsizeX.enabled());
  EXPECT_FALSE(form->UDsizeY.enabled());
  EXPECT_TRUE(form->textThWidth.enabled());
  EXPECT_TRUE(form->textThHeight.enabled());
  EXPECT_TRUE(form->UDthWidth.enabled());
  EXPECT_TRUE(form->UDthHeight.enabled());
  EXPECT_EQ(form->textSizeX.text(), "641");
  EXPECT_FALSE(form->settingsDirty());

  form->CmbSettei.setListIndex(1);  // the same item again: the same states, nothing else
  EXPECT_TRUE(form->textThWidth.enabled());
  EXPECT_EQ(form->textSizeX.text(), "641");

  // In cell mode the size is the count times the cell, 2 × 320 = 640, which replaces 641.
  form->textTATE.setText(QStringLiteral("2"));  // the next edit restores the relation
  EXPECT_EQ(form->textSizeX.text(), "640");

  form->CmbSettei.setListIndex(0);
  EXPECT_TRUE(form->textSizeX.enabled());
  EXPECT_FALSE(form->textThHeight.enabled());
}

using SpinButtons = FormFixture;

// UDsizeX steps 640 to 680 through textSizeX's handler, so the cell follows at 340; at 3000 it
// does not go up, textKetasu stays at 5 going up and at 1 going down, and UpDown4 steps textPage
// to 2.
TEST_F(SpinButtons, StepClampAndWriteTheBuddyThroughItsHandler) {
  load();
  form->UDsizeX.up();
  EXPECT_EQ(form->textSizeX.text(), "680");
  EXPECT_EQ(form->textThWidth.text(), "340");
  form->textSizeX.setText(QStringLiteral("3000"));
  form->UDsizeX.up();
  EXPECT_EQ(form->textSizeX.text(), "3000");
  form->textKetasu.setText(QStringLiteral("5"));
  form->UpDown3.up();
  EXPECT_EQ(form->textKetasu.text(), "5");
  form->textKetasu.setText(QStringLiteral("1"));
  form->UpDown3.down();
  EXPECT_EQ(form->textKetasu.text(), "1");
  form->UpDown4.up();
  EXPECT_EQ(form->textPage.text(), "2");
}

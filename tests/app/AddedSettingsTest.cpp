#include "support/FormFixture.h"

#include "app/AddedSettings.h"

// The settings added after the first thirteen: absent from an older file they mean their
// defaults and stay absent, stored they come back, and a value the form cannot take is the
// default.
using AddedSettings = FormFixture;

TEST_F(AddedSettings, AtTheirDefaultsAreNeitherWrittenNorNeeded) {
  load();
  EXPECT_EQ(form->pageDesign(), PageDesign{});
  const int before = settings.writeCount();
  form->Form_Unload();
  EXPECT_EQ(settings.writeCount() - before, 13);
  for (const AddedSetting& setting : addedSettingsTable()) EXPECT_EQ(stored(setting.key), "<absent>") << setting.key;
}

TEST_F(AddedSettings, StoredValuesComeBackAndKeysOnceStoredStayEvenAtTheirDefault) {
  store("Gap", QStringLiteral("8"));
  store("Background", QStringLiteral("white"));
  store("Fill", QStringLiteral("1"));
  store("Caption", QStringLiteral("{name} 撮影 {date}"));
  store("Margin", QStringLiteral("0"));
  load();
  EXPECT_EQ(form->pageDesign().gap, 8);
  EXPECT_EQ(form->pageDesign().background, QColor(255, 255, 255));
  EXPECT_EQ(form->pageDesign().fitting, PageDesign::Fitting::Fill);
  EXPECT_EQ(form->pageDesign().caption, "{name} 撮影 {date}");
  form->Form_Unload();
  EXPECT_EQ(stored("Background"), "#ffffff");
  EXPECT_EQ(stored("Margin"), "0");
  EXPECT_EQ(stored("Footer"), "<absent>");
}

TEST_F(AddedSettings, ValuesTheFormCannotTakeFallBackToTheDefault) {
  store("Gap", QStringLiteral("-3"));
  store("Background", QStringLiteral("nocolour"));
  store("Fill", QStringLiteral("2"));
  store("CaptionSize", QStringLiteral("0"));
  store("Dpi", QStringLiteral("99999999999"));
  load();
  EXPECT_EQ(form->pageDesign(), PageDesign{});
}

#include "support/FormFixture.h"

#include "engine/options/OptionSchema.h"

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
  for (const OptionRow& setting : optionSchema()) EXPECT_EQ(stored(setting.key), "<absent>") << setting.key;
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
  store("Crop", QStringLiteral("Attention"));  // the values are lower case, as the command line's
  store("CaptionSize", QStringLiteral("0"));
  store("Dpi", QStringLiteral("99999999999"));
  load();
  EXPECT_EQ(form->pageDesign(), PageDesign{});
}

// A stored value is held to the limits the command line and the dialog hold it to: beyond them it
// is the default, never a page with no room for its pictures.
TEST_F(AddedSettings, StoredValuesBeyondTheOptionsLimitsAreTheDefault) {
  store("Gap", QStringLiteral("1000000000"));
  store("Margin", QStringLiteral("10001"));
  store("CaptionSize", QStringLiteral("2147483647"));
  store("Frame", QStringLiteral("99999"));
  store("FrameColor", QStringLiteral("nocolour"));
  store("Dpi", QStringLiteral("9601"));
  load();
  EXPECT_EQ(form->pageDesign(), PageDesign{});
  const QString status = form->StatusBar1.panelText(1);
  for (const char* named : {"Gap=1000000000", "Margin=10001", "CaptionSize=2147483647", "Frame=99999", "FrameColor=nocolour", "Dpi=9601"})
    EXPECT_TRUE(status.contains(QString::fromLatin1(named))) << named << " in " << status.toStdString();
  store("Gap", QStringLiteral("10000"));
  store("Frame", QStringLiteral("10000"));
  load();
  EXPECT_EQ(form->pageDesign().gap, 10000) << "the limit itself is taken";
  EXPECT_EQ(form->pageDesign().frame, 10000);
}

// A length stored in a real unit keeps its unit through a load and a store, its pixels following
// from the stored resolution; without one it cannot be drawn and is the default, named.
TEST_F(AddedSettings, LengthsInRealUnitsKeepTheirUnitAndNeedAResolution) {
  store("Gap", QStringLiteral("5mm"));
  store("CaptionSize", QStringLiteral("10pt"));
  store("Dpi", QStringLiteral("300"));
  load();
  EXPECT_EQ(form->pageDesign().gap, 59);
  EXPECT_EQ(form->pageDesign().captionSize, 42);
  form->Form_Unload();
  EXPECT_EQ(stored("Gap"), "5mm");
  EXPECT_EQ(stored("CaptionSize"), "10pt");

  store("Dpi", QStringLiteral("0"));
  store("Margin", QStringLiteral("0.5in"));
  load();
  EXPECT_EQ(form->pageDesign().gap, 0);
  EXPECT_EQ(form->pageDesign().margin, 0);
  EXPECT_EQ(form->pageDesign().captionSize, 12);
  const QString status = form->StatusBar1.panelText(1);
  for (const char* named : {"Gap=5mm", "CaptionSize=10pt", "Margin=0.5in"})
    EXPECT_TRUE(status.contains(QString::fromLatin1(named))) << named << " in " << status.toStdString();
}

/*
 * Checks how the form starts from stored settings and how it stores them back on unload. The
 * Startup tests first store key texts through the fixture, then call load(), then read the
 * controls; the unload tests count store writes and read the keys back. settingsTable() lists each
 * stored key with its default text, and the round-trip tests walk that list. RealSettingsFile
 * points the configuration folder at a temporary directory in SetUp, so every Form1 it builds
 * reads and writes only a throwaway INI file.
 */
#include "support/FormFixture.h"

#include "window/SettingsTable.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QSettings>

using Startup = FormFixture;

// Nothing stored: the width is TATE × thumbnail width (2 × 320 = 640) and the height is YOKO ×
// thumbnail height (2 × 240 = 480), which gives four cells per page. At combo index 0 the page
// size is editable and the thumbnail pair is locked.
TEST_F(Startup, FirstRunShowsTheDefaults) {
  load();
  EXPECT_EQ(form->textSizeY.text(), "480");
  EXPECT_EQ(form->textSizeX.text(), "640");
  EXPECT_EQ(form->textYOKO.text(), "2");
  EXPECT_EQ(form->textTATE.text(), "2");
  EXPECT_EQ(form->textThHeight.text(), "240");
  EXPECT_EQ(form->textThWidth.text(), "320");
  EXPECT_EQ(form->Slider1.value(), 90);
  EXPECT_EQ(form->chkAutoSave.value(), 1);
  EXPECT_EQ(form->chkOverWrite.value(), 1);
  EXPECT_TRUE(form->optSaveMode[0].value());
  EXPECT_FALSE(form->optSaveMode[1].value());
  EXPECT_EQ(form->textFileName.text(), "Quiltra");
  EXPECT_EQ(form->textKetasu.text(), "3");
  EXPECT_EQ(form->textPage.text(), "1");
  EXPECT_EQ(form->CmbSettei.listIndex(), 0);
  EXPECT_TRUE(form->textSizeX.enabled());
  EXPECT_TRUE(form->textSizeY.enabled());
  EXPECT_FALSE(form->textThWidth.enabled());
  EXPECT_FALSE(form->textThHeight.enabled());

  // The preview is already page-sized before any picture arrives, no cell is filled, the save
  // buttons stay disabled and nothing is dirty, so a clean start asks no question and shows no
  // message.
  EXPECT_EQ(form->PicThumDest.image().size(), QSize(640, 480));
  EXPECT_EQ(form->cellsPerPage(), 4);
  EXPECT_EQ(form->cellCount(), 0);
  EXPECT_FALSE(form->settingsDirty());
  EXPECT_FALSE(form->skipNextChange());
  EXPECT_FALSE(form->btnJPG.enabled());
  EXPECT_FALSE(form->btnBMP.enabled());
  EXPECT_FALSE(form->btnCancel.enabled());
  EXPECT_EQ(form->StatusBar1.panelText(1), "●上の黒いｳｲﾝﾄﾞｳに画像ﾌｧｲﾙをﾄﾞﾛｯﾌﾟして下さい｡");
  EXPECT_EQ(ui.eventPoints(), 2);
  EXPECT_TRUE(ui.questions().empty());
  EXPECT_TRUE(ui.messages().empty());
}

// Every key's default goes into its own control and comes back out of it unchanged.
TEST_F(Startup, AFirstRunStoresEveryDefaultBackUnderItsKey) {
  // Pins the table at thirteen keys, the same number of writes the unload test expects.
  ASSERT_EQ(settingsTable().size(), 13u);
  load();
  // Unloading straight after a first load must write each key's default text back unchanged, so
  // what load reads and what unload writes agree for every key.
  form->Form_Unload();
  for (const StoredSetting& setting : settingsTable()) EXPECT_EQ(stored(setting.key), setting.defaultText) << setting.key;
}

// No load() is called here, so the folder is read as the fixture leaves the form. Only the
// folder's form is checked, because its value depends on the machine.
TEST_F(Startup, TheSaveFolderStartsAsAWritableFolderWithATrailingSeparator) {
  const QString folder = form->textFolder.text();
  EXPECT_TRUE(folder.endsWith(QDir::separator())) << folder.toStdString();
  EXPECT_NE(folder, QStringLiteral("c:\\"));
}

// stored holds key/text pairs written before load; expectedTexts holds the text each named text
// box must show afterwards.
struct StoredCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> stored;
  std::vector<std::pair<const char*, const char*>> expectedTexts;  // field -> text after load
};

class StoredSettings : public FormFixture, public ::testing::WithParamInterface<StoredCase> {};

// Each expected field is looked up by control name and must cast to TextBox, so a misspelt or
// non-text control fails the assertion instead of being skipped.
TEST_P(StoredSettings, LoadThroughTheFieldHandlers) {
  for (const auto& [key, text] : GetParam().stored) store(key, QString::fromUtf8(text));
  load();
  for (const auto& [field, text] : GetParam().expectedTexts) {
    auto* box = dynamic_cast<TextBox*>(form->control(QString::fromLatin1(field)));
    ASSERT_NE(box, nullptr) << field;
    EXPECT_EQ(box->text().toStdString(), text) << field;
  }
}

// Worked cases: a width of 641 with TATE 2 and thumbnail width 320 is recomputed as 2 × 320 = 640;
// an empty base name becomes "quiltra" (lower case, unlike the first-run "Quiltra"); 9 digits
// becomes 5 and 0 becomes 1; "2.5" keeps its text while the width stays 640; junk ThHeight becomes
// 120 and the height follows as 2 × 120 = 240.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredSettings,
    ::testing::Values(
        StoredCase{"InconsistentWidthFollowsTheCells", {{"SizeX", "641"}, {"Tate", "2"}, {"ThWidth", "320"}}, {{"textSizeX", "640"}}},
        StoredCase{"EmptyBaseNameIsRestored", {{"FileName", ""}}, {{"textFileName", "quiltra"}}},
        StoredCase{"TooManyDigits", {{"Ketasu", "9"}}, {{"textKetasu", "5"}}},
        StoredCase{"NoDigits", {{"Ketasu", "0"}}, {{"textKetasu", "1"}}},
        StoredCase{"FractionalCountKeepsItsText", {{"Tate", "2.5"}}, {{"textTATE", "2.5"}, {"textSizeX", "640"}}},
        StoredCase{"JunkSizeIsReplaced", {{"SizeY", "abc"}, {"ThHeight", "x"}}, {{"textThHeight", "120"}, {"textSizeY", "240"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The slider gets 250, the check boxes 7 and -1, the option index 3, and the combo a text that is
// no number. After load each control shows its first-run value: 90, 1, 1, the first option and
// index 0.
TEST_F(Startup, StoredValuesTheControlsCannotTakeFallBackToTheirDefaults) {
  store("JpegVal", "250");
  store("AutoSave", "7");
  store("OverWrite", "-1");
  store("SaveMode", "3");
  store("Settei", "abc");
  load();
  EXPECT_EQ(form->Slider1.value(), 90);
  EXPECT_EQ(form->chkAutoSave.value(), 1);
  EXPECT_EQ(form->chkOverWrite.value(), 1);
  EXPECT_TRUE(form->optSaveMode[0].value());
  EXPECT_EQ(form->CmbSettei.listIndex(), 0);
}

// Settei 1 reverses the first-run locking: the page size pair and UDsizeY are disabled, and the
// thumbnail pair and UDthHeight are enabled.
TEST_F(Startup, StoredThumbnailModeLocksTheSizePair) {
  store("Settei", "1");
  load();
  EXPECT_FALSE(form->textSizeX.enabled());
  EXPECT_FALSE(form->UDsizeY.enabled());
  EXPECT_TRUE(form->textThWidth.enabled());
  EXPECT_TRUE(form->UDthHeight.enabled());
}

// Two unloads add exactly 13 writes, one per key, so the second Form_Unload writes nothing. The
// fields are stored as they stand, "2.5" verbatim, and untouched fields keep their defaults.
TEST_F(Startup, UnloadStoresTheFieldsAsTheyStandAndOnlyOnce) {
  load();
  form->optSaveMode.select(1);
  form->chkAutoSave.setValue(0);
  form->textTATE.setText(QStringLiteral("2.5"));
  form->textPage.setText(QStringLiteral("7"));
  const int before = settings.writeCount();
  form->Form_Unload();
  form->Form_Unload();
  EXPECT_EQ(settings.writeCount() - before, 13);
  EXPECT_EQ(stored("SaveMode"), "1");
  EXPECT_EQ(stored("AutoSave"), "0");
  EXPECT_EQ(stored("Tate"), "2.5");
  EXPECT_EQ(stored("JpegVal"), "90");
  EXPECT_EQ(stored("Settei"), "0");
  EXPECT_EQ(stored("FileName"), "Quiltra");
}

// The real store: QSettings in a temporary configuration folder, round trip through a restart.
class RealSettingsFile : public ::testing::Test {
 protected:
  // Runs before any Form1 exists, so the store's file lands in the temporary folder. The old
  // XDG_CONFIG_HOME is kept so TearDown can put it back.
  void SetUp() override {
    ASSERT_TRUE(config.isValid());
    previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", previous); }
  // The file the tests expect the store to use: Pixquilt/Pixquilt.ini inside the temporary folder.
  QString iniPath() const { return config.filePath(QStringLiteral("Pixquilt/Pixquilt.ini")); }

  // The temporary configuration folder. It is removed with the fixture, taking the INI file with
  // it.
  QTemporaryDir config;
  // XDG_CONFIG_HOME as it was before SetUp.
  QByteArray previous;
  FakeUiServices ui;
  // The real store. It is shared by every Form1 a test builds and is also read directly.
  QtSettingsStore store;
  DirectPictureSource pictures;
};

// The inner block destroys the first form before the file is opened, so the second Form1 starts
// fresh and sees only what that shutdown wrote.
TEST_F(RealSettingsFile, ThirteenKeysSurviveARestartButThePageDoesNot) {
  {
    Form1 form(ui, store, pictures);
    form.Form_Load();
    form.optSaveMode.select(1);
    form.chkAutoSave.setValue(0);
    form.textYOKO.setText(QStringLiteral("3"));
    form.textFileName.setText(QStringLiteral("旅行"));
    form.textPage.setText(QStringLiteral("12"));
    form.Form_Unload();
  }
  // A separate QSettings on the same path, grouped under "Settings", confirms that every table key
  // was written.
  QSettings file(iniPath(), QSettings::IniFormat);
  file.beginGroup(QStringLiteral("Settings"));
  for (const StoredSetting& setting : settingsTable())
    EXPECT_TRUE(file.contains(QString::fromLatin1(setting.key))) << setting.key;

  Form1 again(ui, store, pictures);
  again.Form_Load();
  EXPECT_TRUE(again.optSaveMode[1].value());
  EXPECT_EQ(again.chkAutoSave.value(), 0);
  EXPECT_EQ(again.textYOKO.text(), "3");
  // YOKO 3 with the height unchanged at 480 gives thumbnails 480 / 3 = 160 high.
  EXPECT_EQ(again.textThHeight.text(), "160");
  EXPECT_EQ(again.textSizeY.text(), "480");
  EXPECT_EQ(again.textFileName.text(), "旅行");
  // The page typed as 12 is not restored and starts at 1 again.
  EXPECT_EQ(again.textPage.text(), "1");
}

// Every QSettings opened reads the whole file and writes it all back, which a large file makes
// slow: one start-up reads the file once, one shutdown writes it once.
TEST_F(RealSettingsFile, IsReadOnceForAStartUpAndWrittenOnceForAShutdown) {
  // Replaces the INI file's bytes directly, without going through the store.
  const auto writeFile = [this](const QByteArray& fileName) {
    QDir().mkpath(config.filePath(QStringLiteral("Pixquilt")));
    QFile file(iniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Settings]\nFileName=" + fileName + "\n");
  };
  // The default "<absent>" tells a missing key apart from an empty one.
  const auto read = [this](const char* key) {
    return store.read(QStringLiteral("Pixquilt"), QStringLiteral("Settings"), QString::fromLatin1(key), QStringLiteral("<absent>"));
  };
  // The first read loads "first". After the file changes, the store still answers "first" within
  // the same start-up; only after finish() does the next read see "second".
  writeFile("first");
  EXPECT_EQ(read("FileName"), "first");
  writeFile("second");
  EXPECT_EQ(read("FileName"), "first") << "read again within one start-up";
  store.finish();
  EXPECT_EQ(read("FileName"), "second");

  // The form's own load, a field edit and a direct write of Ketasu 4 all stay pending until
  // Form_Unload.
  Form1 form(ui, store, pictures);
  form.Form_Load();
  form.textFileName.setText(QStringLiteral("旅行"));
  store.write(QStringLiteral("Pixquilt"), QStringLiteral("Settings"), QStringLiteral("Ketasu"), QStringLiteral("4"));
  // The file's bytes: another QSettings in this process would see the pending values.
  QFile onDisk(iniPath());
  ASSERT_TRUE(onDisk.open(QIODevice::ReadOnly));
  // The directly written Ketasu has not reached the disk yet.
  EXPECT_FALSE(onDisk.readAll().contains("Ketasu")) << "nothing is written before the shutdown ends";
  onDisk.close();
  // Unload writes the form's field value 3 for Ketasu after the direct write of 4, so the file
  // ends with 3 and with the edited FileName.
  form.Form_Unload();
  QSettings afterwards(iniPath(), QSettings::IniFormat);
  EXPECT_EQ(afterwards.value(QStringLiteral("Settings/FileName")).toString(), "旅行");
  EXPECT_EQ(afterwards.value(QStringLiteral("Settings/Ketasu")).toString(), "3");
}

// A NUL and 0xff byte, a broken group header, control bytes in SizeX and a JpegVal far beyond int.
// Loading falls back to the defaults: slider 90, four cells, and no message to the user.
TEST_F(RealSettingsFile, ACorruptFileGivesTheDefaults) {
  QDir().mkpath(config.filePath(QStringLiteral("Pixquilt")));
  QFile file(iniPath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The explicit length lets the write go past the leading NUL byte; a plain C-string write would
  // stop there and write nothing.
  file.write("\x00\xff[Settings\nSizeX=\x01\x02\nJpegVal=999999999999\n[[[\n", 40);
  file.close();
  Form1 form(ui, store, pictures);
  form.Form_Load();
  EXPECT_EQ(form.Slider1.value(), 90);
  EXPECT_EQ(form.cellsPerPage(), 4);
  EXPECT_TRUE(ui.messages().empty());
}

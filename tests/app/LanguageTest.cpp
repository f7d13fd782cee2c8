/*
 * Tests the language support: the Japanese source texts and their English translations across
 * modules, the handling of library reasons, how --lang is found among the arguments, how the
 * Language setting is read and written back, and plural forms of counted texts. The installed
 * language is global, so EnglishTexts puts Japanese back when it goes out of scope, keeping later
 * tests on the source texts.
 */
#include "engine/sinks/SinkTexts.h"
#include "platform/Language.h"
#include "window/LiveFolderTexts.h"
#include "window/WindowTexts.h"
#include "platform/ReasonTexts.h"
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>

namespace {

// English for the test's length, Japanese again after it.
struct EnglishTexts {
  // The install is checked at once, so a failed switch is reported where it happens rather than as
  // mismatched English texts.
  EnglishTexts() { EXPECT_TRUE(installLanguage(Language::English)); }
  ~EnglishTexts() { installLanguage(Language::Japanese); }
};

}  // namespace

// The inner scope shows that the switch is undone: the same question is Japanese before, English
// inside, and Japanese again after.
TEST(Language, JapaneseIsTheSourceAndEnglishIsTranslated) {
  EXPECT_EQ(window_texts::saveFullPageQuestion(), QStringLiteral("この画像を保存しますか？"));
  EXPECT_EQ(reason_texts::system(ENOSPC), QStringLiteral("ﾃﾞｨｽｸの空き容量が足りません｡"));
  {
    EnglishTexts english;
    EXPECT_EQ(window_texts::saveFullPageQuestion(), QStringLiteral("Save this page?"));
    EXPECT_EQ(sink_texts::replaceFileQuestion(QStringLiteral("/p/a.jpg")), QStringLiteral("Overwrite /p/a.jpg?"));
    EXPECT_EQ(reason_texts::system(ENOSPC), QStringLiteral("There is not enough free space on the disk."));
    // A library reason kept in English gains a closing full stop.
    EXPECT_EQ(reason_texts::fromLibrary(QStringLiteral("Premature end of JPEG file")),
              QStringLiteral("Premature end of JPEG file."));
  }
  EXPECT_EQ(window_texts::saveFullPageQuestion(), QStringLiteral("この画像を保存しますか？"));
}

// Known library reasons become the program's own sentence, even with detail appended after a colon
// as in the JPEG case; an unknown reason passes through unchanged.
TEST(Language, ReasonsFromTheLibrariesAreShownInTheProgramsWords) {
  EXPECT_EQ(reason_texts::fromLibrary(QStringLiteral("Unsupported image format")), QStringLiteral("対応していない画像形式です｡"));
  EXPECT_EQ(reason_texts::fromLibrary(QStringLiteral("Not a JPEG file: starts with 0x89 0x50")),
            QStringLiteral("JPEGﾌｧｲﾙではありません｡"));
  EXPECT_EQ(reason_texts::fromLibrary(QStringLiteral("Some rarer reason")), QStringLiteral("Some rarer reason"));
}

// languageAsked is given the full argument list with the program name first. Both "--lang en" and
// "--lang=ja" count, even after other options. After "--" nothing is read as an option.
// languageFromCode gives nothing for an unknown code such as fr.
TEST(Language, LangOptionIsFoundBeforeTheEndOfOptions) {
  const auto asked = [](const QStringList& arguments) { return languageAsked(QStringList{QStringLiteral("pixquilt")} + arguments); };
  EXPECT_EQ(asked({"--lang", "en"}), QStringLiteral("en"));
  EXPECT_EQ(asked({"--batch", "--lang=ja", "a.jpg"}), QStringLiteral("ja"));
  EXPECT_EQ(asked({"a.jpg"}), std::nullopt);
  EXPECT_EQ(asked({"--", "--lang", "en"}), std::nullopt);
  EXPECT_EQ(languageFromCode(QStringLiteral("fr")), std::nullopt);
}

// The setting: absent or unknown means Japanese; a file that never held it stays as it was.
struct LanguageSettingRow {
  const char* name;
  const char* stored;  // nullptr: absent
  Language chosen;
  Language expectedRead;
  const char* expectedAfter;  // nullptr: still absent
};

class LanguageSettingFile : public ::testing::TestWithParam<LanguageSettingRow> {};

// The round trip passes writeLanguageSetting whether the key was there. An absent key stays absent
// while Japanese is chosen, and any other choice, or a key already present, is written. An unknown
// stored code reads as Japanese and is rewritten as "ja".
TEST_P(LanguageSettingFile, IsReadAndKeptAsTheRowSays) {
  const LanguageSettingRow& row = GetParam();
  MemorySettingsStore store;
  const QString app = QString::fromLatin1(kSettingsApp), section = QString::fromLatin1(kSettingsSection);
  // A row with nullptr stores nothing, so the key is absent rather than empty.
  if (row.stored) store.write(app, section, QStringLiteral("Language"), QString::fromUtf8(row.stored));
  const LanguageSetting read = readLanguageSetting(store);
  EXPECT_EQ(read.language, row.expectedRead);
  EXPECT_EQ(read.stored, row.stored != nullptr);
  writeLanguageSetting(store, row.chosen, read.stored);
  // Reading with "<absent>" as the default tells an unwritten key apart from any text that was
  // stored.
  EXPECT_EQ(store.read(app, section, QStringLiteral("Language"), QStringLiteral("<absent>")),
            row.expectedAfter ? QString::fromUtf8(row.expectedAfter) : QStringLiteral("<absent>"));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LanguageSettingFile,
    ::testing::Values(LanguageSettingRow{"AbsentStaysAbsent", nullptr, Language::Japanese, Language::Japanese, nullptr},
                      LanguageSettingRow{"EnglishChosenIsStored", nullptr, Language::English, Language::Japanese, "en"},
                      LanguageSettingRow{"StoredJapaneseIsKept", "ja", Language::Japanese, Language::Japanese, "ja"},
                      LanguageSettingRow{"StoredEnglishIsRead", "en", Language::English, Language::English, "en"},
                      LanguageSettingRow{"UnknownMeansJapanese", "fr", Language::Japanese, Language::Japanese, "ja"}),
    [](const ::testing::TestParamInfo<LanguageSettingRow>& info) { return std::string(info.param.name); });

// A count in English takes the singular for one and the plural otherwise; in Japanese the
// number alone stands, as written.
struct CountedTextRow {
  const char* name;
  std::function<QString(int)> text;
  const char* japaneseOfOne;
  const char* englishOfOne;
  const char* englishOfThree;
};

class CountedText : public ::testing::TestWithParam<CountedTextRow> {};

TEST_P(CountedText, TakesTheNumberTheCountAsks) {
  const CountedTextRow& row = GetParam();
  // The Japanese text is checked before English is installed; the English object then lasts to the
  // end of the test.
  EXPECT_EQ(row.text(1), QString::fromUtf8(row.japaneseOfOne));
  EnglishTexts english;
  EXPECT_EQ(row.text(1), QString::fromUtf8(row.englishOfOne));
  EXPECT_EQ(row.text(3), QString::fromUtf8(row.englishOfThree));
}

// Only the Japanese text for 1 is checked, because the Japanese wording does not change with the
// count. The English rows show whole phrases following the count, such as "was" or "were" and "is"
// or "are", not just the noun.
INSTANTIATE_TEST_SUITE_P(
    Rows, CountedText,
    ::testing::Values(
        CountedTextRow{"KeptPageResumed", [](int n) { return live_texts::keptPageResumed(n); }, "前回のﾍﾟｰｼﾞを復元しました｡(1 枚)",
                       "The page from last time is back. (1 picture)", "The page from last time is back. (3 pictures)"},
        CountedTextRow{"FilesAlreadyThere", [](int n) { return live_texts::alreadyThere(n); }, "監視の開始前からある 1 ﾌｧｲﾙは置きません｡",
                       "1 file was there before the watch began and is not placed.",
                       "3 files were there before the watch began and are not placed."},
        CountedTextRow{"UnreadableFiles", [](int n) { return window_texts::unreadableCount(n); }, "！！読み込めないﾌｧｲﾙが 1 件ありました｡",
                       "!! 1 file could not be read.", "!! 3 files could not be read."},
        CountedTextRow{"DropStopped", [](int n) { return window_texts::dropStopped(n); },
                       "！！ﾄﾞﾛｯﾌﾟを中止しました｡残りの 1 ﾌｧｲﾙは置いていません｡",
                       "!! The drop was stopped. The remaining 1 file was not placed.",
                       "!! The drop was stopped. The remaining 3 files were not placed."}),
    [](const ::testing::TestParamInfo<CountedTextRow>& info) { return std::string(info.param.name); });

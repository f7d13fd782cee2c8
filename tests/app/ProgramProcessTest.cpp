#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The built program run as a child process, as a shell or a script would run it.

namespace {

struct ProgramRun {
  int exitCode = -1;
  bool crashed = false;
  QString out, err;
};

ProgramRun runProgram(const QStringList& arguments, const QProcessEnvironment& environment,
                      const QString& folder = QString()) {
  QProcess process;
  process.setProcessEnvironment(environment);
  if (!folder.isEmpty()) process.setWorkingDirectory(folder);
  process.start(QStringLiteral(PIXQUILT_PROGRAM), arguments);
  ProgramRun run;
  if (!process.waitForFinished(60000)) {
    process.kill();
    process.waitForFinished();
    run.crashed = true;
    return run;
  }
  run.crashed = process.exitStatus() != QProcess::NormalExit;
  run.exitCode = process.exitCode();
  run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
  run.err = QString::fromLocal8Bit(process.readAllStandardError());
  return run;
}

// No display of any kind, and no platform chosen: a text console or a server.
QProcessEnvironment withoutADisplay() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QString::fromLatin1(name));
  return environment;
}

struct AnswerCase {
  const char* name;
  QStringList arguments;
  const char* expected;  // in what is printed
};

class AnsweredWithoutADisplay : public ::testing::TestWithParam<AnswerCase> {};

}  // namespace

TEST_P(AnsweredWithoutADisplay, PrintsTheAnswerAndSucceeds) {
  const ProgramRun run = runProgram(GetParam().arguments, withoutADisplay());
  ASSERT_FALSE(run.crashed) << run.err.toStdString();
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(run.out.contains(QString::fromUtf8(GetParam().expected))) << run.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Requests, AnsweredWithoutADisplay,
    ::testing::Values(AnswerCase{"WindowHelp", {"--help"}, "--batch"},
                      AnswerCase{"WindowShortHelp", {"-h"}, "FOLDER"},
                      AnswerCase{"WindowVersion", {"--version"}, "Pixquilt 1."},
                      AnswerCase{"BatchHelp", {"--batch", "--help"}, "--first-page"},
                      AnswerCase{"BatchVersion", {"--batch", "--version"}, "Pixquilt 1."},
                      // The help is made after the language is chosen, so it comes out in that language.
                      AnswerCase{"WindowHelpInJapanese", {"--lang", "ja", "--help"}, "ﾄﾞﾛｯﾌﾟしたときと同じように配置する"},
                      AnswerCase{"BatchHelpInJapanese", {"--batch", "--help", "--lang=ja"}, "ﾍﾟｰｼﾞ番号の桁数"},
                      AnswerCase{"BatchHelpInEnglish", {"--batch", "--help"}, "Digits of the page number"}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

struct LanguageCase {
  const char* name;
  QStringList arguments;
  const char* expected;    // what is printed
  const char* otherwise;  // the same refusal in the other language, which must not be printed
};

class BatchUsageError : public ::testing::TestWithParam<LanguageCase> {};

// The batch's own refusal in the language --lang chooses, English without it.
TEST_P(BatchUsageError, IsPrintedInTheChosenLanguage) {
  const ProgramRun run = runProgram(GetParam().arguments, withoutADisplay());
  ASSERT_FALSE(run.crashed) << run.err.toStdString();
  EXPECT_EQ(run.exitCode, 64) << run.err.toStdString();
  EXPECT_TRUE(run.err.contains(QString::fromUtf8(GetParam().expected))) << run.err.toStdString();
  EXPECT_FALSE(run.err.contains(QString::fromUtf8(GetParam().otherwise))) << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    NoFiles, BatchUsageError,
    ::testing::Values(LanguageCase{"EnglishByDefault", {"--batch"},
                                   "pixquilt: no files or folders given\nTry 'pixquilt --batch --help'.",
                                   "ﾌｧｲﾙもﾌｫﾙﾀﾞｰも指定されていません"},
                      LanguageCase{"JapaneseWhenAsked", {"--batch", "--lang", "ja"},
                                   "pixquilt: ﾌｧｲﾙもﾌｫﾙﾀﾞｰも指定されていません\n使い方は 'pixquilt --batch --help' で表示されます｡",
                                   "no files or folders given"},
                      LanguageCase{"EnglishWhenAsked", {"--lang=en", "--batch"}, "pixquilt: no files or folders given",
                                   "ﾌｧｲﾙもﾌｫﾙﾀﾞｰも指定されていません"}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

// A run started from a folder that was deleted since: relative paths have nothing to resolve
// against, and must not be taken from the root folder.
TEST(ProgramInADeletedFolder, RefusesRelativePathsWithTheReason) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const QString picture = temp.filePath(QStringLiteral("p.png"));
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(picture));
  const QString gone = temp.filePath(QStringLiteral("gone"));
  ASSERT_TRUE(QDir().mkpath(gone));

  // The child starts in the folder; the shell removes it and then starts the program there.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("PIXQUILT"), QStringLiteral(PIXQUILT_PROGRAM));
  environment.insert(QStringLiteral("PICTURE"), picture);
  const QString base = QStringLiteral("gonecwd%1x").arg(QCoreApplication::applicationPid());
  environment.insert(QStringLiteral("BASE"), base);
  QProcess shell;
  shell.setProcessEnvironment(environment);
  shell.setWorkingDirectory(gone);
  shell.start(QStringLiteral("/bin/sh"),
              {QStringLiteral("-c"), QStringLiteral("rmdir \"$PWD\" && exec \"$PIXQUILT\" --batch --quiet --name \"$BASE\" "
                                                    "--grid 1x1 --size 40x30 \"$PICTURE\"")});
  ASSERT_TRUE(shell.waitForFinished(60000));
  const QString err = QString::fromLocal8Bit(shell.readAllStandardError());
  EXPECT_EQ(shell.exitCode(), 64) << err.toStdString();
  EXPECT_TRUE(err.contains(QStringLiteral("current folder"))) << err.toStdString();
  const QString misplaced = QStringLiteral("/%1001.jpg").arg(base);
  EXPECT_FALSE(QFile::exists(misplaced));
  QFile::remove(misplaced);
}

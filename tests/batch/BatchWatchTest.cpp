#include "support/QtPrinters.h"
#include "support/VideoFiles.h"
#include "support/WaitFor.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

// pixquilt --batch --watch run as a script or a service manager runs it: a child process, ended
// by a signal or by its folder going away.

namespace {

const QRgb kColours[] = {0xff0000, 0x00ff00, 0x0000ff, 0xffff00, 0xff00ff};

class BatchWatch : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* folder : {"watched", "out", "made", "config"}) ASSERT_TRUE(root.mkpath(folder));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", root.filePath("config"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PIXQUILT_PROGRAM),
                  {"--batch", "--watch", root.filePath("watched"), "--out", root.filePath("out"), "--grid", "2x2",
                   "--size", "64x48", "--format", "bmp", "--index"});
    ASSERT_TRUE(process.waitForStarted());
    // It says what it watches once the watch is set.
    ASSERT_TRUE(waitFor([&] {
      errors += QString::fromLocal8Bit(process.readAllStandardError());
      return errors.contains(root.filePath("watched"));
    })) << errors.toStdString();
  }
  void TearDown() override {
    if (process.state() == QProcess::NotRunning) return;
    process.kill();
    process.waitForFinished();
  }
  // The pictures arrive while the program is held, so its first look finds them all.
  void fiveArriveAtOnce() {
    ::kill(pid_t(process.processId()), SIGSTOP);
    for (int i = 0; i < 5; ++i) {
      QImage image(40, 30, QImage::Format_RGB32);
      image.fill(kColours[i]);
      const QString name = QStringLiteral("p%1.png").arg(i);
      ASSERT_TRUE(image.save(root.filePath("made/" + name)));
      ASSERT_TRUE(QFile::rename(root.filePath("made/" + name), root.filePath("watched/" + name)));
    }
    ::kill(pid_t(process.processId()), SIGCONT);
  }
  bool finished() {
    errors += QString::fromLocal8Bit(process.readAllStandardError());
    return process.state() == QProcess::NotRunning;
  }
  QString out(const char* name) const { return root.filePath(QStringLiteral("out/") + name); }
  // Whether the watch has dealt with the file (placed it or passed it over).
  bool journalHolds(const char* name) const {
    QFile journal(out(".Quiltra.watch-journal"));
    return journal.open(QIODevice::ReadOnly) && journal.readAll().contains(name);
  }

  QTemporaryDir temp;
  QDir root{temp.path()};
  QProcess process;
  QString errors;
};

}  // namespace

// The first page is full and saved; the fifth picture waits on the second page until SIGTERM,
// which saves that page as it is and ends the run normally: nothing was left out.
TEST_F(BatchWatch, SigtermSavesThePartlyFilledPageAndExitsZero) {
  fiveArriveAtOnce();
  ASSERT_TRUE(waitFor([&] { return journalHolds("p4.png"); })) << errors.toStdString();
  ::kill(pid_t(process.processId()), SIGTERM);
  ASSERT_TRUE(waitFor([&] { return finished(); }, 30000));
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 0) << errors.toStdString();
  const QImage second(out("Quiltra002.bmp"));
  ASSERT_FALSE(second.isNull()) << errors.toStdString();
  EXPECT_EQ(second.pixel(16, 12) & 0xffffff, kColours[4]);
  EXPECT_EQ(second.pixel(48, 12) & 0xffffff, 0u) << "the cells not filled stay black";
  EXPECT_TRUE(QFile::exists(out("Quiltra002.bmp.json")));
  EXPECT_FALSE(QFile::exists(out("Quiltra003.bmp")));
}

TEST_F(BatchWatch, TheFolderGoingAwayEndsTheRunWithItsOwnStatus) {
  fiveArriveAtOnce();
  ASSERT_TRUE(waitFor([&] { return QFile::exists(out("Quiltra001.bmp")); })) << errors.toStdString();
  ASSERT_TRUE(root.rename("watched", "renamed"));
  ASSERT_TRUE(waitFor([&] { return finished(); }, 30000));
  EXPECT_EQ(process.exitCode(), 3) << errors.toStdString();
  EXPECT_TRUE(errors.contains(root.filePath("watched"))) << errors.toStdString();
  // The fifth picture was placed before the folder went (and its page saved), or it went with
  // the folder and is named as unreadable: never silently lost.
  EXPECT_TRUE(QFile::exists(out("Quiltra002.bmp")) || errors.contains("p4.png")) << errors.toStdString();
}

// A clip whose writer went away halfway, its index never written, is checked again until it has
// settled, then read as it stands and passed over (named on stderr as the run ends); the watch
// goes on with the next files, and ends with the status of a run that passed a file over.
TEST_F(BatchWatch, AClipLeftCutShortIsNamedAndTheWatchGoesOn) {
  QString error;
  const QByteArray clip = encodeVideo({}, &error);
  ASSERT_FALSE(clip.isEmpty()) << error.toStdString();
  {
    QFile cut(root.filePath("watched/cut.mp4"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    ASSERT_EQ(cut.write(clip.first(clip.size() / 2)), clip.size() / 2);
  }
  // Dealt with once it has stayed unchanged for the settle time (ten seconds).
  ASSERT_TRUE(waitFor([&] { return journalHolds("cut.mp4"); }, 60000)) << errors.toStdString();
  fiveArriveAtOnce();
  ASSERT_TRUE(waitFor([&] { return journalHolds("p4.png"); })) << errors.toStdString();
  ::kill(pid_t(process.processId()), SIGTERM);
  ASSERT_TRUE(waitFor([&] { return finished(); }, 30000));
  EXPECT_EQ(process.exitCode(), 1) << errors.toStdString();
  EXPECT_EQ(errors.count("cut.mp4"), 1) << errors.toStdString();
  EXPECT_TRUE(QFile::exists(out("Quiltra002.bmp"))) << "the fifth picture's page, saved at SIGTERM";
}

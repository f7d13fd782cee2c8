#include "platform/FileReplacement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

// A file is written under a hidden temporary name beside it; one left behind by a run that was
// killed while it wrote is taken away by the next write into that folder, and one of a run still
// writing is left alone.

namespace {

// The number of a process that has ended: a child that exits at once.
qint64 goneProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

void touch(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("half a page");
}

}  // namespace

TEST(FileReplacement, WritesThroughAHiddenTemporaryAndTakesAwayStaleOnesOfOurs) {
  QTemporaryDir temp;
  const QDir folder(temp.path());
  const QString stale = QStringLiteral(".Quiltra001-030.pdf.pixquilt-%1-abc.part").arg(goneProcess());
  const QString running = QStringLiteral(".Quiltra002.jpg.pixquilt-%1-def.part").arg(qint64(::getpid()));
  const QString someoneElses = QStringLiteral(".notes.txt.part");
  for (const QString& name : {stale, running, someoneElses}) touch(folder.filePath(name));

  QStringList seenWhileWriting;
  ASSERT_EQ(replaceFile(folder.filePath(QStringLiteral("Quiltra003.jpg")), [&](FileSink& sink) {
              seenWhileWriting = folder.entryList(QDir::Files | QDir::Hidden);
              return sink.write("page");
            }),
            QString());
  QStringList after = folder.entryList(QDir::Files | QDir::Hidden);
  after.sort();
  QStringList expected{running, someoneElses, QStringLiteral("Quiltra003.jpg")};
  expected.sort();
  EXPECT_EQ(after, expected);
  // While it was written, the page's temporary was hidden beside it.
  QStringList temporaries;
  for (const QString& name : seenWhileWriting)
    if (name.startsWith(QStringLiteral(".Quiltra003.jpg.pixquilt-"))) temporaries << name;
  EXPECT_EQ(temporaries.size(), 1) << seenWhileWriting.join(u' ').toStdString();
}

/*
 * Checks the batch options that decide which files fill which cells: sort order, reverse,
 * recursion into sub-folders, a page index and a watched folder. One test only parses command
 * lines with parseBatchCommand and reads the resulting fields. The other sets BatchOptions
 * directly, runs runBatch against an in-memory settings store, and reads the JSON index written
 * beside the first page to see the cell order.
 */
#include "batch/BatchOptions.h"
#include "batch/BatchRun.h"
#include "platform/SettingsStore.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(BatchDropOptions, AreReadFromTheCommandLine) {
  // The third argument resolves relative paths, so "incoming" becomes /data/here/incoming. A
  // watched folder counts as input, so no file is needed for a Run.
  const BatchCommand command = parseBatchCommand(
      {"pixquilt", "--batch", "--sort", "mtime", "--reverse", "--recursive", "--index", "--watch", "incoming"}, 1,
      QStringLiteral("/data/here"));
  ASSERT_EQ(command.kind, BatchCommand::Kind::Run) << command.text.toStdString();
  EXPECT_EQ(command.options.order, DropOptions::Order::Modified);
  EXPECT_TRUE(command.options.reverse && command.options.recursive && command.options.pageIndex);
  EXPECT_EQ(command.options.watchFolder, QStringLiteral("/data/here/incoming")) << "a folder to watch is input enough";

  const BatchCommand plain = parseBatchCommand({"pixquilt", "--batch", "a.jpg"}, 1, QStringLiteral("/"));
  // With none of these options given, each field tests false.
  EXPECT_FALSE(plain.options.order || plain.options.reverse || plain.options.recursive || plain.options.pageIndex ||
               plain.options.watchFolder);

  // An unknown sort key is a usage error that quotes the option with its value.
  const BatchCommand wrong = parseBatchCommand({"pixquilt", "--batch", "--sort", "size", "a.jpg"}, 1, QStringLiteral("/"));
  EXPECT_EQ(wrong.kind, BatchCommand::Kind::UsageError);
  EXPECT_TRUE(wrong.text.contains("--sort size")) << wrong.text.toStdString();
}

// A folder tree placed by name, back to front, with its sub-folders: the page index tells which
// file went into which cell.
TEST(BatchDropOptions, OrderAndScopeDecideTheCells) {
  QTemporaryDir temp;
  QDir root(temp.path());
  // A name ending in '/' only creates its folder; out/ gives the run somewhere to write.
  for (const char* name : {"in/b.png", "in/a10.png", "in/sub/a2.png", "out/"}) {
    root.mkpath(QFileInfo(root.filePath(name)).path());
    if (QString::fromLatin1(name).endsWith(u'/')) continue;
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::gray);
    ASSERT_TRUE(image.save(root.filePath(name)));
  }
  BatchOptions options;
  options.grid = QSize(2, 2);
  options.pageSize = QSize(40, 20);
  options.outFolder = root.filePath("out");
  options.inputs = {root.filePath("in")};
  options.order = DropOptions::Order::Name;
  options.reverse = true;
  options.recursive = true;
  options.pageIndex = true;
  MemorySettingsStore stored;
  const BatchOutcome outcome = runBatch(options, stored);
  ASSERT_EQ(outcome.exitStatus, 0) << outcome.problems.join(u'\n').toStdString();

  // The index sits beside the page as "<page>.json"; each entry of its "cells" array has a "file"
  // path, made relative to in/ for the comparison.
  QFile index(root.filePath("out/Quiltra001.jpg.json"));
  ASSERT_TRUE(index.open(QIODevice::ReadOnly));
  QStringList files;
  for (const QJsonValue& cell : QJsonDocument::fromJson(index.readAll())["cells"].toArray())
    files << QDir(root.filePath("in")).relativeFilePath(cell["file"].toString());
  // Three pictures on a 2 × 2 grid fit on one page, so page 001's index lists all three, including
  // the one found in the sub-folder.
  EXPECT_EQ(files, QStringList({"b.png", "a10.png", "sub/a2.png"}));
}

#include "platform/CurrentFolder.h"
#include "qt/MainWindow.h"
#include "qt/OpenWithFiles.h"
#include "qt/WindowFixture.h"

#include <QDir>
#include <QTest>

using OpenWith = WindowParts;

TEST_F(OpenWith, CommandLineFilesAreDroppedOnceTheEventLoopRuns) {
  load();
  MainWindow window(*form, language);
  window.show();
  form->textFolder.setText(temp.path() + QDir::separator());
  QImage image(30, 20, QImage::Format_RGB32);
  image.fill(Qt::green);
  ASSERT_TRUE(image.save(temp.filePath(QStringLiteral("one.png"))));
  ASSERT_TRUE(image.save(temp.filePath(QStringLiteral("二.png"))));

  // Relative names, as a shell passes them, are taken from the current folder.
  const QString previous = QDir::currentPath();
  QDir::setCurrent(temp.path());
  dropFilesAfterStartUp(window, ui, {QStringLiteral("one.png"), QStringLiteral("二.png")});
  QDir::setCurrent(previous);
  EXPECT_EQ(form->cellCount(), 0);  // nothing happens before the event loop runs
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->cellCount() == 2; }, 5000));
  EXPECT_EQ(form->cellCount(), 2);
  EXPECT_EQ(form->StatusBar1.panelText(1), temp.filePath(QStringLiteral("二.png")));
  EXPECT_TRUE(form->btnJPG.enabled());
}

// Started from a folder deleted since: a relative name has nothing to be taken from, and must
// not be taken from the root folder, where the pages would then be saved.
TEST_F(OpenWith, RelativeNamesWithoutACurrentFolderAreRefusedWithAMessage) {
  load();
  MainWindow window(*form, language);
  window.show();
  QImage image(30, 20, QImage::Format_RGB32);
  image.fill(Qt::green);
  const QString absolute = temp.filePath(QStringLiteral("kept.png"));
  ASSERT_TRUE(image.save(absolute));

  const QString previous = QDir::currentPath();
  const QString gone = temp.filePath(QStringLiteral("gone"));
  ASSERT_TRUE(QDir().mkpath(gone));
  ASSERT_TRUE(QDir::setCurrent(gone));
  ASSERT_TRUE(QDir().rmdir(gone));
  dropFilesAfterStartUp(window, ui, {QStringLiteral("relative.png"), absolute});
  QDir::setCurrent(previous);
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->cellCount() == 1; }, 5000));
  EXPECT_EQ(form->cellCount(), 1);
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].text, noCurrentFolderReason(QStringLiteral("relative.png")));
  EXPECT_EQ(form->textFolder.text(), temp.path() + QDir::separator());
}

#include "window/ControlInventory.h"
#include "qt/MainMenuBar.h"
#include "qt/PageDesignDialog.h"
#include "qt/Twips.h"
#include "qt/WindowFixture.h"

#include <QAction>
#include <QActionGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>

namespace {

// What a menu shows, in order: each command by its name, "-" for a separator, ">name" for a submenu.
QStringList entriesOf(const QMenu* menu) {
  QStringList entries;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator())
      entries << QStringLiteral("-");
    else if (action->menu())
      entries << QStringLiteral(">") + action->text();
    else
      entries << action->objectName();
  }
  return entries;
}

}  // namespace

class Menus : public WindowDrops {
 protected:
  void SetUp() override {
    WindowDrops::SetUp();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));  // shortcuts go to the active window
  }
  QAction* command(const char* name) const {
    auto* action = window->menuBar()->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
  }
  QStringList pictures(int count) {
    QStringList paths;
    for (int i = 1; i <= count; ++i) paths << picture(QStringLiteral("p%1.png").arg(i));
    return paths;
  }
};

TEST_F(Menus, TheMenusHoldTheirCommandsWithCaptionsAndShortcuts) {
  QStringList titles;
  QList<QMenu*> menus;
  for (QAction* action : window->menuBar()->actions()) {
    titles << action->text();
    menus << action->menu();
  }
  ASSERT_EQ(titles, QStringList({"ファイル(&F)", "設定(&S)", "ヘルプ(&H)"}));
  EXPECT_EQ(entriesOf(menus[0]), QStringList({"addPictures", "addFolder", "watchFolder", "-", "print", "-", "quit"}));
  EXPECT_EQ(entriesOf(menus[1]), QStringList({"pageDesign", ">自動保存の形式(&F)", ">言語(&L)"}));
  EXPECT_EQ(entriesOf(menus[2]), QStringList({"about"}));

  struct Row {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
  };
  const Row rows[] = {
      {"addPictures", "画像を追加(&A)…", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"addFolder", "フォルダーを追加(&D)…", {}},
      {"print", "印刷(&P)…", QKeySequence(Qt::CTRL | Qt::Key_P)},
      {"quit", "終了(&X)", QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {"pageDesign", "ページの詳細設定(&P)…", {}},
      {"languageJapanese", "日本語(&J)", {}},
      {"languageEnglish", "English(&E)", {}},
      {"about", "バージョン情報(&A)…", {}},
  };
  for (const Row& row : rows) {
    QAction* action = command(row.name);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QString::fromUtf8(row.caption)) << row.name;
    EXPECT_EQ(action->shortcut(), row.shortcut) << row.name;
    EXPECT_TRUE(action->isEnabled()) << row.name;
  }
  // The languages: one checked at a time, the running one to start with.
  QAction* japanese = command("languageJapanese");
  ASSERT_NE(japanese->actionGroup(), nullptr);
  EXPECT_TRUE(japanese->actionGroup()->isExclusive());
  EXPECT_EQ(japanese->actionGroup(), command("languageEnglish")->actionGroup());
  EXPECT_TRUE(japanese->isChecked());
  EXPECT_FALSE(command("languageEnglish")->isChecked());
}

// The menu bar sits above the designed client area, which keeps its size; every control keeps
// its design place within it.
TEST_F(Menus, TheWindowGrowsByTheMenuBarAndTheControlsKeepTheirPlaces) {
  const int menuHeight = window->menuBar()->height();
  ASSERT_GT(menuHeight, 0);
  EXPECT_EQ(window->size(), QSize(580, 450 + menuHeight));
  EXPECT_EQ(window->clientArea()->geometry(), QRect(0, menuHeight, 580, 450));
  EXPECT_EQ(window->menuBar()->geometry().topLeft(), QPoint(0, 0));
  int checked = 0;
  for (const ControlSpec& design : controlInventory()) {
    QWidget* w = window->widgetFor(QString::fromUtf8(design.name));
    if (!w || design.kind == ControlKind::Preview || design.kind == ControlKind::PictureBox) continue;
    EXPECT_EQ(w->geometry(), designRect(design)) << design.name;
    if (!*design.container) {
      EXPECT_EQ(w->parentWidget(), window->clientArea()) << design.name;
      EXPECT_EQ(w->mapTo(window.get(), QPoint(0, 0)), designRect(design).topLeft() + QPoint(0, menuHeight)) << design.name;
    }
    ++checked;
  }
  EXPECT_GT(checked, 40);
}

// Ctrl+O asks for files and drops what is chosen, as a drop of the same files does; declining
// leaves everything as it was.
TEST_F(Menus, AddPicturesDropsTheChosenFiles) {
  form->textFolder.setText(temp.path() + QDir::separator());
  const QStringList paths = pictures(3);
  ui.chooseFiles({paths, {}});
  QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(ui.fileRequests().size(), 1u);
  const FakeUiServices::FileRequest& request = ui.fileRequests()[0];
  EXPECT_EQ(request.title, "追加する画像ファイルを選んで下さい");
  EXPECT_EQ(request.startFolder, temp.path() + u'/');
  ASSERT_EQ(request.nameFilters.size(), 2);
  EXPECT_TRUE(request.nameFilters[0].startsWith("画像ファイル (")) << request.nameFilters[0].toStdString();
  for (const char* pattern : {"*.jpg", "*.jpeg", "*.png", "*.bmp", "*.gif"})
    EXPECT_TRUE(request.nameFilters[0].contains(QString::fromLatin1(pattern))) << pattern;
  EXPECT_EQ(request.nameFilters[1], "すべてのファイル (*)");
  EXPECT_EQ(form->cellCount(), 3);
  EXPECT_EQ(form->StatusBar1.panelText(1), paths.last());
  EXPECT_EQ(form->StatusBar1.panelText(2), "3 / 3");
  EXPECT_TRUE(form->btnJPG.enabled());

  command("addPictures")->trigger();  // declined
  EXPECT_EQ(ui.fileRequests().size(), 2u);
  EXPECT_EQ(form->cellCount(), 3);
  EXPECT_EQ(form->StatusBar1.panelText(2), "3 / 3");
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(Menus, AddFolderDropsTheChosenFolder) {
  QDir(temp.path()).mkdir(QStringLiteral("album"));
  const QStringList inside = {picture(QStringLiteral("album/b10.png")), picture(QStringLiteral("album/b2.png"))};
  QFile notes(temp.filePath(QStringLiteral("album/notes.txt")));
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  notes.write("not a picture");
  notes.close();
  ui.chooseFolders({temp.filePath(QStringLiteral("album"))});
  command("addFolder")->trigger();
  EXPECT_EQ(ui.folderRequests(), 1);
  EXPECT_EQ(form->cellCount(), 2);  // the pictures, not the text file
  EXPECT_EQ(form->StatusBar1.panelText(1), inside[0]);  // natural order: b2, then b10
  EXPECT_TRUE(ui.messages().empty());
}

// While a drop runs, adding and the page design are off, as the designed frames are, and adding
// asks nothing; quitting and the About dialog stay on.
TEST_F(Menus, ADropTurnsOffTheCommandsThatWouldChangeIt) {
  const QStringList paths = pictures(3);
  std::map<QString, bool> enabledDuringDrop;
  ui.atEventPoint(2, [&] {
    for (const char* name : {"addPictures", "addFolder", "pageDesign", "quit", "about", "languageEnglish"})
      enabledDuringDrop[QString::fromLatin1(name)] = command(name)->isEnabled();
    EXPECT_FALSE(window->widgetFor(QStringLiteral("frmSettei"))->isEnabled());
    form->mnuAddFiles_Click();
    form->mnuAddFolder_Click();
  });
  window->dropFiles(paths);
  EXPECT_EQ(enabledDuringDrop, (std::map<QString, bool>{{"addPictures", false}, {"addFolder", false}, {"pageDesign", false},
                                                         {"quit", true}, {"about", true}, {"languageEnglish", true}}));
  EXPECT_TRUE(ui.fileRequests().empty());
  EXPECT_EQ(ui.folderRequests(), 0);
  EXPECT_EQ(form->cellCount(), 3);
  for (const char* name : {"addPictures", "addFolder", "pageDesign"}) EXPECT_TRUE(command(name)->isEnabled()) << name;
}

TEST_F(Menus, QuitClosesTheWindowAsTheCloseBoxDoes) {
  const int writesBefore = settings.writeCount();
  QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(form->unloaded());
  EXPECT_EQ(settings.writeCount() - writesBefore, 13);  // the settings stored, as on closing
}

TEST_F(Menus, AboutShowsTheAboutDialogAsTheButtonDoes) {
  command("about")->trigger();
  EXPECT_EQ(ui.aboutShown(), 1);
  form->btnVersion.click();
  EXPECT_EQ(ui.aboutShown(), 2);
}

// Another language is shown from the next start, which the user is told; the choice is what is
// stored as the window closes.
TEST_F(Menus, ChoosingALanguageTakesEffectAtTheNextStart) {
  command("languageEnglish")->trigger();
  EXPECT_TRUE(command("languageEnglish")->isChecked());
  EXPECT_FALSE(command("languageJapanese")->isChecked());
  ASSERT_EQ(ui.messages().size(), 1u);
  EXPECT_EQ(ui.messages()[0].text, "次回の起動からEnglishで表示します｡");
  EXPECT_TRUE(ui.messages()[0].notice) << "a plain notice, not a warning";
  EXPECT_EQ(command("addPictures")->text(), "画像を追加(&A)…");  // this run stays Japanese
  language.store();
  EXPECT_EQ(stored("Language"), "en");

  command("languageJapanese")->trigger();  // back to the running language: nothing to say
  EXPECT_EQ(ui.messages().size(), 1u);
  language.store();
  EXPECT_EQ(stored("Language"), "ja");
}

TEST_F(Menus, PageDesignOpensItsDialogOverTheWindow) {
  command("pageDesign")->trigger();
  auto* dialog = window->findChild<PageDesignDialog*>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(dialog->isModal());
  EXPECT_EQ(dialog->windowTitle(), "ページの詳細設定");
  dialog->reject();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->findChild<PageDesignDialog*>() == nullptr; }, 2000));
}

// 設定 ▸ 自動保存の形式: one format at a time, the same as the option buttons show. A format
// beyond the two leaves both unchecked and names itself above them, where no control moves.
TEST_F(Menus, TheFormatMenuAndTheOptionButtonsShowTheFormatInForce) {
  auto* jpg = qobject_cast<QRadioButton*>(window->widgetFor(QStringLiteral("optSaveMode(0)")));
  auto* bmp = qobject_cast<QRadioButton*>(window->widgetFor(QStringLiteral("optSaveMode(1)")));
  auto* frame = qobject_cast<QGroupBox*>(window->widgetFor(QStringLiteral("Frame2")));
  ASSERT_TRUE(jpg && bmp && frame);
  auto* caption = frame->findChild<QLabel*>(QStringLiteral("formatInForce"));
  ASSERT_NE(caption, nullptr);
  const QRect jpgPlace = jpg->geometry();
  QMenu* formats = command("autoSaveFormat")->menu();
  ASSERT_NE(formats, nullptr);
  const auto checkedItem = [formats] {
    Q_EMIT formats->aboutToShow();
    QStringList checked;
    for (QAction* action : formats->actions())
      if (action->isChecked()) checked << action->text();
    return checked;
  };
  EXPECT_EQ(entriesOf(formats), QStringList({"format-jpg", "format-bmp", "format-png", "format-webp", "format-tif", "format-pdf"}));
  EXPECT_EQ(checkedItem(), QStringList{"&JPG"});

  command("format-pdf")->trigger();
  EXPECT_EQ(form->autoSaveFormat(), PageFormat::Pdf);
  EXPECT_FALSE(jpg->isChecked());
  EXPECT_FALSE(bmp->isChecked());
  EXPECT_EQ(caption->text(), "PDF");
  EXPECT_TRUE(caption->isVisibleTo(frame));
  EXPECT_EQ(frame->title(), "");  // nothing lies across the frame's line
  EXPECT_EQ(jpg->geometry(), jpgPlace);
  EXPECT_EQ(checkedItem(), QStringList{"P&DF"});
  form->frmHozon.setEnabled(false);  // the buttons redrawn still show the format in force
  form->frmHozon.setEnabled(true);
  EXPECT_FALSE(jpg->isChecked());

  QTest::mouseClick(bmp, Qt::LeftButton);
  EXPECT_EQ(form->autoSaveFormat(), PageFormat::Bmp);
  EXPECT_TRUE(bmp->isChecked());
  EXPECT_FALSE(caption->isVisibleTo(frame));
  EXPECT_EQ(checkedItem(), QStringList{"&BMP"});

  command("format-jpg")->trigger();
  EXPECT_TRUE(jpg->isChecked());
  EXPECT_FALSE(bmp->isChecked());
  EXPECT_TRUE(form->optSaveMode[0].value());
}

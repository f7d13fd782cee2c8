#include "window/ControlInventory.h"
#include "platform/Language.h"
#include "qt/DropArea.h"
#include "qt/MainWindow.h"
#include "qt/PreviewView.h"
#include "qt/WindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QUrl>

TEST_F(Window, ShowsEveryControlOfTheInventoryWithItsTextAndState) {
  EXPECT_EQ(window->windowTitle(), "Pixquilt");
  EXPECT_EQ(window->clientArea()->size(), QSize(580, 450));
  for (const ControlSpec& design : controlInventory()) {
    const QString name = QString::fromUtf8(design.name);
    if ((design.flags & control_flags::Hidden) || design.kind == ControlKind::Image) {
      EXPECT_EQ(window->widgetFor(name), nullptr) << design.name;
      continue;
    }
    QWidget* w = window->widgetFor(name);
    ASSERT_NE(w, nullptr) << design.name;
    EXPECT_TRUE(w->isVisible()) << design.name;
    const QString caption = QString::fromUtf8(design.caption);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      EXPECT_EQ(button->text().remove(u'\n'), caption) << design.name;
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
      EXPECT_EQ(label->text(), caption) << design.name;
    }
    if (auto* frame = qobject_cast<QGroupBox*>(w)) {
      EXPECT_EQ(frame->title(), caption) << design.name;
    }
    if (*design.tooltip) {
      EXPECT_EQ(w->toolTip(), QString::fromUtf8(design.tooltip)) << design.name;
    }
  }
  EXPECT_EQ(widget<QLineEdit>("textSizeX")->text(), "640");
  EXPECT_EQ(widget<QLineEdit>("textFileName")->text(), "Quiltra");
  EXPECT_FALSE(widget<QLineEdit>("textThWidth")->isEnabled());
  EXPECT_EQ(widget<QLineEdit>("textThWidth")->text(), "320");  // disabled fields still show their text
  EXPECT_FALSE(widget<QAbstractButton>("btnCancel")->isEnabled());
  EXPECT_FALSE(widget<QAbstractButton>("btnJPG")->isEnabled());
  EXPECT_EQ(widget<QSlider>("Slider1")->value(), 90);
  EXPECT_EQ(widget<QSlider>("Slider1")->tickInterval(), 10);
  EXPECT_EQ(widget<QComboBox>("CmbSettei")->currentText(), "総画素基準");
  EXPECT_TRUE(widget<QCheckBox>("chkAutoSave")->isChecked());
  EXPECT_TRUE(widget<QPlainTextEdit>("textFolder")->isReadOnly());
  EXPECT_EQ(window->dropArea()->toolTip(), "ここにﾌｧｲﾙをﾄﾞﾛｯﾌﾟして下さい(複数可）｡");
}

TEST_F(Window, TypingAndSpinArrowsUpdateThePartnerFieldOnScreen) {
  QLineEdit* sizeX = widget<QLineEdit>("textSizeX");
  sizeX->selectAll();
  QTest::keyClicks(sizeX, QStringLiteral("800"));
  EXPECT_EQ(form->textSizeX.text(), "800");
  EXPECT_EQ(widget<QLineEdit>("textThWidth")->text(), "400");
  EXPECT_TRUE(form->settingsDirty());

  const auto arrows = window->widgetFor(QStringLiteral("UpDown1"))->findChildren<QToolButton*>();
  ASSERT_EQ(arrows.size(), 2);
  QTest::mouseClick(arrows[0], Qt::LeftButton);  // up: 3 columns
  EXPECT_EQ(widget<QLineEdit>("textTATE")->text(), "3");
  EXPECT_EQ(widget<QLineEdit>("textThWidth")->text(), "267");
}

// A size typed over a field's text with a Japanese input method on arrives as the method
// commits it, in full-width digits: the field holds just that, its partner follows and Enter
// applies the size.
TEST_F(Window, SizeFieldsTakeNumbersCommittedInFullWidth) {
  const auto commit = [](QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    commitThroughInputMethod(field, text);
  };
  commit(widget<QLineEdit>("textSizeY"), QStringLiteral("３６０"));
  EXPECT_EQ(form->textSizeY.text(), "３６０");
  EXPECT_EQ(widget<QLineEdit>("textThHeight")->text(), "180");
  QLineEdit* sizeX = widget<QLineEdit>("textSizeX");
  commit(sizeX, QStringLiteral("８００"));
  EXPECT_EQ(widget<QLineEdit>("textThWidth")->text(), "400");
  QTest::keyClick(sizeX, Qt::Key_Return);
  EXPECT_EQ(form->PicThumDest.pixelSize(), QSize(800, 360));
}

TEST_F(Window, ModeSwitchAndEnterApplyThroughTheWidgets) {
  QComboBox* mode = widget<QComboBox>("CmbSettei");
  mode->setFocus();
  QTest::keyClick(mode, Qt::Key_Down);
  EXPECT_EQ(form->CmbSettei.listIndex(), 1);
  EXPECT_TRUE(widget<QLineEdit>("textThWidth")->isEnabled());
  EXPECT_FALSE(widget<QLineEdit>("textSizeX")->isEnabled());

  form->textTATE.setText(QStringLiteral("3"));
  ASSERT_TRUE(form->settingsDirty());
  QLineEdit* columns = widget<QLineEdit>("textTATE");
  columns->setFocus();
  QTest::keyClick(columns, Qt::Key_Return);
  EXPECT_FALSE(form->settingsDirty());
  EXPECT_EQ(form->cellsPerPage(), 6);
}

// Each radio button drives its own option of the group and shows the model's choice.
TEST_F(Window, SaveModeRadiosSelectTheirOwnOption) {
  QRadioButton* jpg = widget<QRadioButton>("optSaveMode(0)");
  QRadioButton* bmp = widget<QRadioButton>("optSaveMode(1)");
  QTest::mouseClick(bmp, Qt::LeftButton);
  EXPECT_TRUE(form->optSaveMode[1].value());
  EXPECT_FALSE(form->optSaveMode[0].value());
  EXPECT_FALSE(jpg->isChecked());
  QTest::mouseClick(jpg, Qt::LeftButton);
  EXPECT_TRUE(form->optSaveMode[0].value());
  EXPECT_FALSE(bmp->isChecked());
}

TEST_F(Window, TheDesignsPictureBoxesBecomeThePreviewAndTheDropArea) {
  EXPECT_NE(dynamic_cast<PreviewView*>(window->widgetFor(QStringLiteral("Picture1"))), nullptr);
  EXPECT_EQ(window->widgetFor(QStringLiteral("FrmPic")), window->dropArea());
}

TEST_F(WindowDrops, LocalAndJapaneseNamedFilesArePlaced) {
  form->textFolder.setText(temp.path() + QDir::separator());
  const QString plain = picture(QStringLiteral("a.png"));
  const QString japanese = picture(QStringLiteral("写真 ﾃｽﾄ.png"));
  EXPECT_TRUE(sendDrop({QUrl::fromLocalFile(plain), QUrl::fromLocalFile(japanese)}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return form->cellCount() == 2; }, 5000));
  EXPECT_EQ(form->cellCount(), 2);
  EXPECT_EQ(form->StatusBar1.panelText(1), japanese);
  EXPECT_TRUE(form->btnJPG.enabled());
}

TEST_F(WindowDrops, RemoteAddressesAndPlainTextAreRefused) {
  EXPECT_FALSE(sendDrop({QUrl(QStringLiteral("https://pixquilt.example.org/a.jpg"))}));
  EXPECT_FALSE(sendDrop({}, QStringLiteral("/tmp/a.jpg")));
  // Room for a refused drop that runs all the same to place something, which must not happen.
  EXPECT_FALSE(QTest::qWaitFor([&] { return form->cellCount() != 0; }, 50));
  EXPECT_EQ(form->cellCount(), 0);
  EXPECT_FALSE(form->btnJPG.enabled());
}

// Tab and Shift+Tab follow the design's tab numbers through the controls that can take the
// focus now: disabled ones are passed over, an option group is entered at its selected button.
TEST_F(Window, TabAndShiftTabFollowTheTabNumbers) {
  const QStringList expected = {
      "textSizeX",     "textSizeY", "textTATE", "textYOKO",   "btnSet",         "textFileName", "textKetasu",
      "Slider1",       "textFolder", "btnReset", "chkAutoSave", "textPage",     "btnVersion",   "chkOverWrite",
      "optSaveMode(0)", "BtnAllReset", "CmbSettei"};
  // The innermost control that holds the focus (frames hold controls too).
  const auto nameOf = [this](QWidget* focused) {
    QWidget* holder = nullptr;
    QString name = QStringLiteral("<not a control: %1>").arg(focused ? focused->metaObject()->className() : "none");
    for (const ControlSpec& design : controlInventory()) {
      QWidget* w = window->widgetFor(QString::fromUtf8(design.name));
      if (w && (w == focused || w->isAncestorOf(focused)) && (!holder || holder->isAncestorOf(w))) {
        holder = w;
        name = QString::fromUtf8(design.name);
      }
    }
    return name;
  };
  const auto walk = [&](Qt::KeyboardModifiers modifiers) {
    window->widgetFor(expected.first())->setFocus(Qt::OtherFocusReason);
    QStringList visited{nameOf(QApplication::focusWidget())};
    for (qsizetype i = 0; i < expected.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), modifiers ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
      visited << nameOf(QApplication::focusWidget());
    }
    return visited;
  };
  // Backward first, on a window where nothing had the focus yet.
  QStringList backward{expected.first()};
  for (qsizetype i = expected.size() - 1; i >= 0; --i) backward << expected[i];
  EXPECT_EQ(walk(Qt::ShiftModifier).join(u' ').toStdString(), backward.join(u' ').toStdString());
  QStringList forward = expected;
  forward << expected.first();  // and round again
  EXPECT_EQ(walk(Qt::NoModifier).join(u' ').toStdString(), forward.join(u' ').toStdString());
}

// What the screen shows of the drop area's frame, as the window system has it (a grab of the
// widget would paint it afresh and hide what was never repainted).
static QImage shownFrame(MainWindow& window) {
  DropArea* area = window.dropArea();
  const QPoint at = area->mapTo(&window, QPoint(0, 0));
  return window.screen()->grabWindow(window.winId(), at.x(), at.y(), area->width(), area->height()).toImage();
}

// A taller picture than wide narrows the drop area to the middle of its frame: the canvas drawn
// beside it before must go, or files dropped there are refused with no sign why.
TEST_F(Window, ANarrowerDropAreaLeavesNoStaleCanvasBeside) {
  const QRect wide = shownFrame(*window).rect();
  // The default canvas, black, once the window has painted it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return shownFrame(*window).pixel(wide.center()) == qRgb(0, 0, 0); }, 2000));
  form->textSizeX.setText(QStringLiteral("300"));
  form->textSizeY.setText(QStringLiteral("600"));
  form->btnSet_Click();
  const QRectF narrow(form->Image2.left(), form->Image2.top(), form->Image2.width(), form->Image2.height());
  ASSERT_LT(narrow.width(), 100);
  const auto blackOutsideTheImage = [&] {
    const QImage frame = shownFrame(*window);
    int black = 0;
    for (int y = 10; y < frame.height() - 10; y += 10)
      for (int x = 10; x < frame.width() - 10; x += 10)
        if (!narrow.adjusted(-2, -2, 2, 2).contains(QPointF(x, y)) && frame.pixel(x, y) == qRgb(0, 0, 0)) ++black;
    return black;
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return blackOutsideTheImage() == 0; }, 2000))
      << blackOutsideTheImage() << " black points outside the drop area";
  EXPECT_EQ(shownFrame(*window).pixel(narrow.center().toPoint()), qRgb(0, 0, 0));
}

// The status panel holds what a drop or the grid has to say about trouble within its width; the
// longer form is its tooltip.
TEST_F(Window, TroubleNotesFitTheStatusPanel) {
  auto* panel = window->widgetFor(QStringLiteral("StatusBar1"))->findChildren<QLabel*>().value(0);
  ASSERT_NE(panel, nullptr);
  const auto fits = [&] {
    return panel->fontMetrics().horizontalAdvance(panel->text()) <= panel->contentsRect().width() - 2 * panel->margin();
  };
  const QString longName = temp.filePath(QString(120, u'長') + QStringLiteral(".jpg"));
  form->Image2_OLEDragDrop({longName, temp.filePath(QStringLiteral("b.jpg"))}, true);
  EXPECT_TRUE(panel->text().startsWith(QStringLiteral("！！読み込めないﾌｧｲﾙ"))) << panel->text().toStdString();
  EXPECT_TRUE(fits()) << panel->text().toStdString();
  EXPECT_TRUE(panel->toolTip().contains(QString(120, u'長'))) << panel->toolTip().toStdString();

  form->CmbSettei.setListIndex(0);
  form->textYOKO.setText(QStringLiteral("3"));
  form->textSizeY.setText(QStringLiteral("1"));
  form->btnSet_Click();
  EXPECT_TRUE(panel->text().contains(QStringLiteral("縦枚数"))) << panel->text().toStdString();
  EXPECT_TRUE(fits()) << panel->text().toStdString();
}

// A close during a drop is taken at once, so the application can end when the drop returns.
TEST_F(Window, ClosingDuringADropClosesTheWindowAndEndsTheDrop) {
  QStringList paths;
  for (int i = 0; i < 6; ++i) {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    paths << temp.filePath(QStringLiteral("%1.png").arg(i));
    ASSERT_TRUE(image.save(paths.last()));
  }
  bool closed = false;
  ui.atEventPoint(3, [&] { closed = window->close(); });
  const int writesBefore = settings.writeCount();
  window->dropFiles(paths);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(form->busy());
  EXPECT_EQ(form->StatusBar1.panelText(2), "2 / 6");
  EXPECT_EQ(settings.writeCount() - writesBefore, 13);  // stored once
}

// Chosen English (pixquilt --lang en), the window is built with the English captions, tooltips
// and status text; the Japanese texts come back with the default.
TEST_F(WindowParts, WindowInEnglishShowsEnglishCaptions) {
  ASSERT_TRUE(installLanguage(Language::English));
  load();
  {
    MainWindow english(*form, language);
    english.show();
    auto* apply = qobject_cast<QAbstractButton*>(english.widgetFor(QStringLiteral("btnSet")));
    ASSERT_NE(apply, nullptr);
    EXPECT_EQ(apply->text(), "Apply");
    EXPECT_EQ(apply->toolTip(), "Applies the settings and clears the current page.");
    auto* settings = qobject_cast<QGroupBox*>(english.widgetFor(QStringLiteral("frmSettei")));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->title(), "Settings");
    EXPECT_EQ(form->StatusBar1.panelText(1), "● Drop picture files onto the black window above.");
  }
  installLanguage(Language::Japanese);
  MainWindow japanese(*form, language);
  auto* apply = qobject_cast<QAbstractButton*>(japanese.widgetFor(QStringLiteral("btnSet")));
  ASSERT_NE(apply, nullptr);
  EXPECT_EQ(apply->text(), QStringLiteral("適用"));
}

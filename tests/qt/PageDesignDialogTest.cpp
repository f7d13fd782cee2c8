#include "window/Form1.h"
#include "platform/Language.h"
#include "qt/DesignFont.h"
#include "qt/PageDesignDialog.h"
#include "qt/WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

// The dialog over a window, opened as the menu opens it.
class DesignDialog : public Window {
 protected:
  void SetUp() override {
    Window::SetUp();
    openDialog();
  }
  void openDialog() {
    dialog = new PageDesignDialog(*form, window.get());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
    // The dialog counts as active with its window before the window system has moved the focus.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == dialog->windowHandle(); }, 5000));
  }
  template <typename W>
  W* field(const char* name) const {
    auto* w = dialog->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // Types into the field that has the focus, replacing what it holds.
  static void typeOver(const QString& text) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
    // Key by key with its text, as an input method gives what no key names (見出し).
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, focused, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
  // Moves the focus with the label's mnemonic, as the user does.
  void alt(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier); }
  bool dialogClosed() const { return dialog.isNull() || !dialog->isVisible(); }

  QPointer<PageDesignDialog> dialog;
};

TEST_F(DesignDialog, FieldsShowTheFormsDesign) {
  dialog->reject();
  PageDesign design;
  design.gap = 6;
  design.margin = 9;
  design.background = QColor(QStringLiteral("#336699"));
  design.fitting = PageDesign::Fitting::Fill;
  design.caption = QStringLiteral("{stem}");
  design.captionSize = 20;
  design.header = QStringLiteral("{folder}");
  design.footer = QStringLiteral("{page}");
  design.dpi = 150;
  form->setPageDesign(design);
  openDialog();
  EXPECT_EQ(field<QDoubleSpinBox>("gap")->value(), 6);
  EXPECT_EQ(field<QDoubleSpinBox>("margin")->value(), 9);
  EXPECT_EQ(field<QLineEdit>("background")->text(), "#336699");
  EXPECT_TRUE(field<QRadioButton>("fill")->isChecked());
  EXPECT_EQ(field<QLineEdit>("caption")->text(), "{stem}");
  EXPECT_EQ(field<QDoubleSpinBox>("captionSize")->value(), 20);
  EXPECT_EQ(field<QLineEdit>("header")->text(), "{folder}");
  EXPECT_EQ(field<QLineEdit>("footer")->text(), "{page}");
  EXPECT_EQ(field<QComboBox>("paper")->currentIndex(), 0);
  EXPECT_EQ(field<QSpinBox>("dpi")->value(), 150);
  EXPECT_EQ(dialog->entry().background, "#336699");
  for (const char* token : {"{name}", "{stem}", "{folder}", "{date}", "{n}", "{page}", "{pages}", "{w}", "{h}", "{today}", "{camera}",
                            "{exposure}", "{aperture}"})
    EXPECT_TRUE(field<QLabel>("tokenHint")->text().contains(QString::fromLatin1(token))) << token;
}

// Typed through the mnemonics and taken with Enter, the options reach the form and, as the
// window closes, the settings file.
TEST_F(DesignDialog, EnterTakesTheTypedOptionsIntoTheFormAndTheSettings) {
  alt(Qt::Key_G);
  typeOver(QStringLiteral("12"));
  alt(Qt::Key_M);
  typeOver(QStringLiteral("30"));
  alt(Qt::Key_B);
  typeOver(QStringLiteral("white"));
  alt(Qt::Key_I);  // a mnemonic clicks its option a moment later, as a pressed button shows
  ASSERT_TRUE(QTest::qWaitFor([&] { return field<QRadioButton>("fill")->isChecked(); }, 2000));
  alt(Qt::Key_C);
  typeOver(QStringLiteral("{n}: {name}"));
  alt(Qt::Key_Z);
  typeOver(QStringLiteral("16"));
  alt(Qt::Key_E);
  typeOver(QStringLiteral("見出し {today}"));
  alt(Qt::Key_O);
  typeOver(QStringLiteral("{page}"));
  alt(Qt::Key_D);
  typeOver(QStringLiteral("200"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialogClosed(); }, 2000));

  PageDesign expected;
  expected.gap = 12;
  expected.margin = 30;
  expected.background = QColor(255, 255, 255);
  expected.fitting = PageDesign::Fitting::Fill;
  expected.caption = QStringLiteral("{n}: {name}");
  expected.captionSize = 16;
  expected.header = QStringLiteral("見出し {today}");
  expected.footer = QStringLiteral("{page}");
  expected.dpi = 200;
  EXPECT_EQ(form->pageDesign(), expected);

  window->close();
  const std::pair<const char*, const char*> storedRows[] = {
      {"Gap", "12"},         {"Margin", "30"},           {"Background", "#ffffff"}, {"Fill", "1"},   {"Caption", "{n}: {name}"},
      {"CaptionSize", "16"}, {"Header", "見出し {today}"}, {"Footer", "{page}"},     {"Dpi", "200"}, {"Paper", "<absent>"},
  };
  for (const auto& [key, text] : storedRows) EXPECT_EQ(stored(key), QString::fromUtf8(text)) << key;
}

// Numbers typed with a Japanese input method on, key by key or committed at once, are taken by
// the spin boxes (which alone refuse full-width digits) and shown in ASCII.
TEST_F(DesignDialog, SpinBoxesTakeNumbersTypedInFullWidth) {
  alt(Qt::Key_G);
  typeOver(QStringLiteral("１２"));
  EXPECT_EQ(field<QDoubleSpinBox>("gap")->cleanText(), "12");
  alt(Qt::Key_D);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  commitThroughInputMethod(QApplication::focusWidget(), QStringLiteral("３００"));
  EXPECT_EQ(field<QSpinBox>("dpi")->cleanText(), "300");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialogClosed(); }, 2000));
  EXPECT_EQ(form->pageDesign().gap, 12);
  EXPECT_EQ(form->pageDesign().dpi, 300);
}

TEST_F(DesignDialog, CancelAndEscapeLeaveTheDesignAsItWas) {
  for (const auto close : {+[](PageDesignDialog* d) { QTest::keyClick(d, Qt::Key_Escape); },
                           +[](PageDesignDialog* d) { d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click(); }}) {
    field<QDoubleSpinBox>("gap")->setValue(40);
    field<QLineEdit>("caption")->setText(QStringLiteral("{name}"));
    close(dialog);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogClosed(); }, 2000));
    EXPECT_EQ(form->pageDesign(), PageDesign{});
    openDialog();
  }
  window->close();
  EXPECT_EQ(stored("Gap"), "<absent>");
}

// A background that is no colour keeps the dialog open with the reason, and takes nothing.
TEST_F(DesignDialog, AnUnknownColourIsRefusedWithItsReason) {
  field<QDoubleSpinBox>("gap")->setValue(5);
  QLineEdit* background = field<QLineEdit>("background");
  background->setText(QStringLiteral("purplish"));
  QTest::keyClick(background, Qt::Key_Return);
  EXPECT_TRUE(dialog->isVisible());
  QLabel* error = field<QLabel>("error");
  EXPECT_TRUE(error->isVisible());
  EXPECT_EQ(error->text(), "背景色「purplish」がわかりません。#rrggbb の形か色の名前 (black, white など) で指定して下さい。");
  EXPECT_EQ(QApplication::focusWidget(), background);
  EXPECT_EQ(form->pageDesign(), PageDesign{});

  QTest::keyClicks(background, QStringLiteral("#00ff00"));  // typed over the selected text
  EXPECT_FALSE(error->isVisible());
  QTest::keyClick(background, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialogClosed(); }, 2000));
  EXPECT_EQ(form->pageDesign().background, QColor(0, 255, 0));
  EXPECT_EQ(form->pageDesign().gap, 5);
}

// A family no installed font has keeps the dialog open, names the families near it, and takes
// the user to the field.
TEST_F(DesignDialog, AnUnknownFontIsRefusedWithTheFamiliesNearIt) {
  field<QLineEdit>("caption")->setText(QStringLiteral("{name}"));
  field<QLineEdit>("font")->setText(QStringLiteral("Noto Sanz CJK JP"));
  dialog->accept();
  EXPECT_FALSE(dialogClosed());
  EXPECT_TRUE(field<QLabel>("error")->text().contains(QStringLiteral("Noto Sans CJK JP"))) << field<QLabel>("error")->text().toStdString();
  EXPECT_EQ(QApplication::focusWidget(), field<QLineEdit>("font"));
  EXPECT_EQ(form->pageDesign(), PageDesign{});
  field<QLineEdit>("font")->setText(QStringLiteral("Noto Sans CJK JP"));
  dialog->accept();
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialogClosed(); }, 2000));
  EXPECT_EQ(form->pageDesign().font, "Noto Sans CJK JP");
}

// A video's frames: one representative frame by default, said in words rather than as 0 frames.
TEST_F(DesignDialog, SpreadsVideosOverTheFramesChosen) {
  auto* frames = field<QSpinBox>("frames");
  EXPECT_EQ(frames->text(), QStringLiteral("代表の１コマ"));
  frames->setValue(16);
  dialog->accept();
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialogClosed(); }, 2000));
  EXPECT_EQ(form->pageDesign().videoFrames, 16);
}

// Tab walks the fields of each column from top to bottom, then to the buttons.
TEST_F(DesignDialog, TabFollowsTheFieldsInOrder) {
  // The crop is passed over while pictures are fitted whole.
  const QStringList expected = {"gap",         "gapUnit", "margin",    "marginUnit", "background", "chooseColour",
                                "fit",         "frames",  "frame",   "frameUnit", "frame-color", "paper",     "landscape",
                                "dpi",         "caption", "captionSize", "captionSizeUnit", "header", "footer",
                                "caption-lines", "font",  "text-color", "title"};
  QStringList visited;
  for (qsizetype i = 0; i < expected.size(); ++i) {
    QWidget* focused = QApplication::focusWidget();
    // A spin box's focus is in its line edit.
    while (focused && !expected.contains(focused->objectName())) focused = focused->parentWidget();
    visited << (focused ? focused->objectName() : QStringLiteral("<%1 %2>").arg(QApplication::focusWidget()->metaObject()->className(), QApplication::focusWidget()->objectName()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(visited.join(u' ').toStdString(), expected.join(u' ').toStdString());
}

// The preview follows the options as they change: a wider gap shows in it, a paper gives it the
// paper's shape. It fills the room it is given.
TEST_F(DesignDialog, ThePreviewFollowsTheOptions) {
  const QLabel* room = field<QLabel>("preview");
  const auto fillsTheRoomAs = [&](double aspect) {
    const QSize size = dialog->previewImage().size();
    const QSize box = room->contentsRect().size();
    return !size.isEmpty() && size.width() <= box.width() && size.height() <= box.height() &&
           (size.width() >= box.width() - 1 || size.height() >= box.height() - 1) &&
           std::abs(double(size.width()) / size.height() - aspect) < 0.02;
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return fillsTheRoomAs(640.0 / 480); }, 2000)) << dialog->previewImage().width();
  const QImage before = dialog->previewImage();
  // Without a gap the middle column of the preview runs through the photographs.
  const auto middleColumnIsBackground = [](const QImage& page, QRgb background) {
    for (int y = 0; y < page.height(); ++y)
      if (page.pixel(page.width() / 2, y) != background) return false;
    return true;
  };
  EXPECT_FALSE(middleColumnIsBackground(before, qRgb(0, 0, 0)));
  field<QLineEdit>("background")->setText(QStringLiteral("#ff00ff"));
  field<QDoubleSpinBox>("gap")->setValue(40);
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->previewImage() != before; }, 2000));
  EXPECT_TRUE(middleColumnIsBackground(dialog->previewImage(), qRgb(255, 0, 255)));

  field<QComboBox>("paper")->setCurrentText(QStringLiteral("A4"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return fillsTheRoomAs(210.0 / 297); }, 2000));
  EXPECT_EQ(form->pageDesign(), PageDesign{});  // nothing taken before OK
}

// A paper stored by its size is offered as it is, and kept through OK.
TEST_F(DesignDialog, APaperGivenByItsSizeIsKept) {
  dialog->reject();
  PageDesign design;
  design.paper = QStringLiteral("100x150mm-landscape");
  form->setPageDesign(design);
  openDialog();
  EXPECT_EQ(field<QComboBox>("paper")->currentText(), "100x150mm");
  EXPECT_TRUE(field<QCheckBox>("landscape")->isChecked());
  dialog->accept();
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialogClosed(); }, 2000));
  EXPECT_EQ(form->pageDesign().paper, "100x150mm-landscape");
}

// A paper chosen in the dialog becomes the page size when OK is pressed, as if typed.
TEST_F(DesignDialog, OkWithAPaperWritesThePageSize) {
  field<QComboBox>("paper")->setCurrentText(QStringLiteral("はがき"));
  field<QCheckBox>("landscape")->setChecked(true);
  field<QSpinBox>("dpi")->setValue(150);
  dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialogClosed(); }, 2000));
  EXPECT_EQ(form->pageDesign().paper, "はがき-landscape");
  EXPECT_EQ(form->pageDesign().dpi, 150);
  EXPECT_EQ(widget<QLineEdit>("textSizeX")->text(), "874");  // 148 mm at 150 dpi
  EXPECT_EQ(widget<QLineEdit>("textSizeY")->text(), "591");
  EXPECT_EQ(widget<QLineEdit>("textThWidth")->text(), "437");
}

// The frame line is a row of the option schema: its field comes from the row, with the row's
// limits, shows the form's value, and what is typed there reaches the form and the settings.
TEST_F(DesignDialog, TheFrameLineFieldsComeFromTheOptionSchema) {
  auto* width = field<QDoubleSpinBox>("frame");
  auto* colour = field<QLineEdit>("frame-color");
  ASSERT_TRUE(width && colour);
  EXPECT_EQ(width->value(), 0);
  EXPECT_EQ(width->minimum(), 0);
  EXPECT_EQ(width->maximum(), 10000);
  EXPECT_EQ(colour->text(), "#ffffff");
  alt(Qt::Key_F);
  EXPECT_EQ(QApplication::focusWidget(), width);
  typeOver(QStringLiteral("5"));
  colour->setText(QStringLiteral("no-such-colour"));
  dialog->accept();
  EXPECT_FALSE(dialogClosed()) << "a colour that is none is refused";
  EXPECT_EQ(form->pageDesign().frame, 0);
  colour->setText(QStringLiteral("red"));
  dialog->accept();
  EXPECT_TRUE(dialogClosed());
  EXPECT_EQ(form->pageDesign().frame, 5);
  EXPECT_EQ(form->pageDesign().frameColour, QColor(Qt::red));
  form->Form_Unload();
  EXPECT_EQ(stored("Frame"), "5");
  EXPECT_EQ(stored("FrameColor"), "#ff0000");
}

// The crop is a choice of the option schema: its field lists the row's values by their labels,
// shows the form's, and the one chosen reaches the form and the settings.
TEST_F(DesignDialog, TheCropFieldOffersTheSchemasChoices) {
  auto* crop = field<QComboBox>("crop");
  ASSERT_TRUE(crop);
  ASSERT_EQ(crop->count(), 2);
  EXPECT_EQ(crop->itemText(0), "中央");
  EXPECT_EQ(crop->itemData(1).toString(), "attention");
  EXPECT_EQ(crop->currentData().toString(), "centre");
  EXPECT_FALSE(crop->isEnabled()) << "no crop while pictures are fitted whole";
  field<QRadioButton>("fill")->setChecked(true);
  EXPECT_TRUE(crop->isEnabled());
  alt(Qt::Key_S);
  EXPECT_EQ(QApplication::focusWidget(), crop);
  crop->setCurrentIndex(1);
  dialog->accept();
  ASSERT_TRUE(dialogClosed());
  EXPECT_EQ(form->pageDesign().crop, PageDesign::Crop::Attention);
  form->Form_Unload();
  EXPECT_EQ(stored("Crop"), "attention");
}

// The PDF's title is a text row of the schema, in the group of texts: what is typed there, as it
// is, reaches the form and the settings.
TEST_F(DesignDialog, ThePdfTitleFieldComesFromTheOptionSchema) {
  auto* title = field<QLineEdit>("title");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->text(), "");
  alt(Qt::Key_H);
  EXPECT_EQ(QApplication::focusWidget(), title);
  title->setText(QStringLiteral("夏 (2026) \\ 京都"));
  dialog->accept();
  ASSERT_TRUE(dialogClosed());
  EXPECT_EQ(form->pageDesign().title, QStringLiteral("夏 (2026) \\ 京都"));
  form->Form_Unload();
  EXPECT_EQ(stored("Title"), "夏 (2026) \\ 京都");
}

// A length may be given in millimetres, inches or points once the page has a resolution: a change
// of unit shows the same length in the new one, the form takes its pixels, the settings its unit.
TEST_F(DesignDialog, LengthsTakeARealUnitOnceAResolutionIsKnown) {
  field<QDoubleSpinBox>("gap")->setValue(59);
  field<QComboBox>("gapUnit")->setCurrentText(QStringLiteral("mm"));
  EXPECT_EQ(field<QDoubleSpinBox>("gap")->value(), 59) << "without a resolution the number stays";
  dialog->accept();
  EXPECT_FALSE(dialogClosed());
  EXPECT_TRUE(field<QLabel>("error")->text().contains(QStringLiteral("「59mm」"))) << field<QLabel>("error")->text().toStdString();
  EXPECT_EQ(QApplication::focusWidget(), field<QDoubleSpinBox>("gap"));

  field<QComboBox>("gapUnit")->setCurrentText(QStringLiteral("px"));
  field<QSpinBox>("dpi")->setValue(300);
  field<QComboBox>("gapUnit")->setCurrentText(QStringLiteral("mm"));
  EXPECT_DOUBLE_EQ(field<QDoubleSpinBox>("gap")->value(), 5.0);
  field<QComboBox>("captionSizeUnit")->setCurrentText(QStringLiteral("pt"));
  EXPECT_DOUBLE_EQ(field<QDoubleSpinBox>("captionSize")->value(), 2.9);
  field<QComboBox>("frameUnit")->setCurrentText(QStringLiteral("in"));
  field<QDoubleSpinBox>("frame")->setValue(0.02);
  dialog->accept();
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialogClosed(); }, 2000));
  EXPECT_EQ(form->pageDesign().gap, 59);
  EXPECT_EQ(form->pageDesign().captionSize, 12);
  EXPECT_EQ(form->pageDesign().frame, 6);
  window->close();
  EXPECT_EQ(stored("Gap"), "5mm");
  EXPECT_EQ(stored("CaptionSize"), "2.9pt");
  EXPECT_EQ(stored("Frame"), "0.02in");
}

// A design that leaves no room for the pictures cannot be taken: OK stays off and the dialog says
// how large the gap may be on this page (640 × 480 in 2 × 2: 478), until the gap is made smaller.
TEST_F(DesignDialog, AGapThatLeavesNoRoomKeepsOkOffAndNamesTheLargest) {
  auto* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
  field<QDoubleSpinBox>("gap")->setValue(9999);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !ok->isEnabled(); }, 2000));
  EXPECT_TRUE(field<QLabel>("error")->isVisible());
  EXPECT_TRUE(field<QLabel>("error")->text().contains(QStringLiteral("478"))) << field<QLabel>("error")->text().toStdString();
  dialog->accept();
  EXPECT_FALSE(dialogClosed());
  EXPECT_EQ(form->pageDesign().gap, 0);
  field<QDoubleSpinBox>("gap")->setValue(12);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ok->isEnabled(); }, 2000));
  EXPECT_FALSE(field<QLabel>("error")->isVisible());
}

namespace {

bool hasHalfWidthKatakana(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F; });
}

// Every text the dialog shows or tells when pointed at.
QStringList textsOf(const QWidget& dialog) {
  QStringList texts{dialog.windowTitle()};
  for (const QWidget* child : dialog.findChildren<QWidget*>()) {
    texts << child->toolTip();
    if (const auto* label = qobject_cast<const QLabel*>(child)) texts << label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(child)) texts << group->title();
    if (const auto* button = qobject_cast<const QAbstractButton*>(child)) texts << button->text();
    if (const auto* spin = qobject_cast<const QSpinBox*>(child)) texts << spin->suffix() << spin->specialValueText();
    if (const auto* combo = qobject_cast<const QComboBox*>(child))
      for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
  }
  return texts;
}

}  // namespace

// One katakana style in the dialog, the standard full-width one, its messages included.
TEST_F(DesignDialog, EveryTextIsInFullWidthKatakana) {
  QStringList texts = textsOf(*dialog);
  for (const char* size : {"gap", "margin", "captionSize"}) {
    field<QDoubleSpinBox>(size)->setValue(9999);
    ASSERT_TRUE(QTest::qWaitFor([&] { return field<QLabel>("error")->isVisible(); }, 2000)) << size;
    texts << field<QLabel>("error")->text();
    field<QDoubleSpinBox>(size)->setValue(0);
  }
  field<QLineEdit>("background")->setText(QStringLiteral("まだら"));
  dialog->accept();
  texts << field<QLabel>("error")->text();
  for (const QString& text : texts) EXPECT_FALSE(hasHalfWidthKatakana(text)) << text.toStdString();
}

// The dialog in each language, drawn in the program's font, over its window.
class DesignDialogOnScreen : public Window, public ::testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    QApplication::setFont(designFont());
    ASSERT_TRUE(installLanguage(GetParam()));
    form = std::make_unique<Form1>(ui, settings, pictures);
    Window::SetUp();
    dialog = std::make_unique<PageDesignDialog>(*form, window.get());
  }
  void TearDown() override {
    dialog.reset();
    installLanguage(Language::Japanese);
    QApplication::setFont(previousFont_);
  }
  // Where a child lies in the dialog.
  QRect placeOf(const QWidget& child) const { return QRect(child.mapTo(dialog.get(), QPoint()), child.size()); }

  std::unique_ptr<PageDesignDialog> dialog;

 private:
  QFont previousFont_ = QApplication::font();
};

// A 1280 × 720 screen with a 48-pixel panel leaves 672 pixels, less the window system's title bar
// and frame: the dialog asks for no more than that, sections and preview whole.
TEST_P(DesignDialogOnScreen, AsksForNoMoreThanA1280By720ScreenWithAPanelHolds) {
  const QSize room(1280 - 16, 720 - 48 - 48);
  const QSize wanted = dialog->sizeHint();
  EXPECT_LE(wanted.width(), room.width());
  EXPECT_LE(wanted.height(), room.height());
}

// Made smaller than its sections, the dialog scrolls them and keeps its preview and its buttons in
// view; made larger, the preview grows with it.
TEST_P(DesignDialogOnScreen, ResizesKeepingItsPreviewAndButtonsInView) {
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  const auto* preview = dialog->findChild<QLabel*>(QStringLiteral("preview"));
  const auto* buttons = dialog->findChild<QDialogButtonBox*>();
  ASSERT_TRUE(preview && buttons);
  const QSize natural = preview->size();

  dialog->resize(640, 400);
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->size() == QSize(640, 400); }, 2000)) << "the dialog cannot be made smaller";
  QApplication::processEvents();
  EXPECT_TRUE(dialog->rect().contains(placeOf(*preview)));
  EXPECT_TRUE(dialog->rect().contains(placeOf(*buttons)));
  EXPECT_GE(preview->width(), 160);
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->previewImage().width() <= preview->width() * dialog->devicePixelRatio(); }, 2000));

  dialog->resize(1250, 660);
  ASSERT_TRUE(QTest::qWaitFor([&] { return preview->width() > natural.width(); }, 2000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->previewImage().width() > natural.width(); }, 2000))
      << "the preview is not drawn at its new size";
}

// Every field is reached from the keyboard by a letter of its own.
TEST_P(DesignDialogOnScreen, EveryAccessKeyIsItsOwn) {
  QStringList captions;
  for (const QLabel* label : dialog->findChildren<QLabel*>()) captions << label->text();
  for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) captions << button->text();
  QString keys;
  for (const QString& caption : captions) {
    const qsizetype amp = caption.indexOf(u'&');
    if (amp < 0 || amp + 1 >= caption.size()) continue;
    const QChar key = caption[amp + 1].toUpper();
    EXPECT_FALSE(keys.contains(key)) << "access key " << QString(key).toStdString() << " twice, again in " << caption.toStdString();
    keys += key;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, DesignDialogOnScreen, ::testing::Values(Language::Japanese, Language::English),
                         [](const ::testing::TestParamInfo<Language>& info) {
                           return info.param == Language::English ? std::string("English") : std::string("Japanese");
                         });

#include "engine/sinks/PageFormat.h"
#include "platform/Language.h"
#include "window/ControlInventory.h"
#include "qt/DesignFont.h"
#include "qt/MainMenuBar.h"
#include "qt/Twips.h"
#include "qt/WindowFixture.h"

#include <QApplication>
#include <QAction>
#include <QMenuBar>
#include <QMenu>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>

#include <algorithm>

// The designed window keeps every control's rectangle whatever the language, so each text must
// fit the rectangle its control was designed with, drawn in the font the program draws it in:
// Qt clips or elides what does not fit, and a translation is easily longer than the original.

namespace {

// QLineEdit keeps this many pixels clear on either side of its text, inside the frame.
constexpr int kLineEditMargin = 2;

int textWidth(const QWidget& widget, const QString& line) {
  return QFontMetrics(widget.font()).size(Qt::TextShowMnemonic, line).width();
}

// The pixels a control leaves its text: its designed width less what the style draws beside the
// text (indicator, frame, margins).
int checkBoxRoom(const QCheckBox& box, int width) {
  return width - box.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &box) -
         box.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &box);
}

int radioButtonRoom(const QRadioButton& radio, int width) {
  return width - radio.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &radio) -
         radio.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &radio);
}

int pushButtonRoom(const QPushButton& button, int width) {
  return width - button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) -
         2 * button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
}

// A title sits indented from the frame's left end; it fits when the same indent stays free on
// its right.
int groupBoxTitleNeeds(const QGroupBox& box, const QString& title, const QSize& size) {
  QStyleOptionGroupBox option;
  option.initFrom(&box);
  option.rect = QRect(QPoint(), size);
  option.text = title;
  option.textAlignment = box.alignment();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  option.lineWidth = 1;
  const QRect label = box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
  return label.width() + 2 * label.left();
}

int comboBoxRoom(const QComboBox& combo, const QSize& size) {
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.rect = QRect(QPoint(), size);
  option.editable = combo.isEditable();
  option.frame = combo.hasFrame();
  option.subControls = QStyle::SC_All;
  return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width();
}

int lineEditRoom(const QLineEdit& edit, const QSize& size) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = QRect(QPoint(), size);
  option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  const QMargins margins = edit.textMargins();
  return edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit).width() - margins.left() -
         margins.right() - 2 * kLineEditMargin;
}

// As wide as any number of that many digits: its widest digit repeated.
int widestNumberWidth(const QWidget& widget, qsizetype digits) {
  const QFontMetrics metrics(widget.font());
  int widest = 0;
  for (char digit = '0'; digit <= '9'; ++digit)
    widest = std::max(widest, metrics.horizontalAdvance(QString(digits, QLatin1Char(digit))));
  return widest;
}

bool allDigits(const QString& text) {
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

}  // namespace

// The window as it opens in the language, with the program's own font.
class DesignedTexts : public WindowParts, public ::testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    const QFont font = designFont();
    QApplication::setFont(font);
    const QString family = QFontInfo(font).family();
    ASSERT_TRUE(family == font.family() || QFont::substitutes(font.family()).contains(family, Qt::CaseInsensitive))
        << "measured in " << family.toStdString() << ", not the design font or its substitute";
    ASSERT_TRUE(installLanguage(GetParam()));
    form = std::make_unique<Form1>(ui, settings, pictures);  // its list entries are made in the language
    load();
    window = std::make_unique<MainWindow>(*form, language);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  void TearDown() override {
    window.reset();
    installLanguage(Language::Japanese);
    QApplication::setFont(previousFont_);
  }

  void expectFits(const char* control, const QString& text, int needed, int room) const {
    EXPECT_LE(needed, room) << control << " in " << languageCode(GetParam()).toStdString() << ": \""
                            << text.toStdString() << "\" needs " << needed << " px, the design gives it " << room;
  }

  // Each line of a check box's caption fits beside the indicator, and a caption wrapped onto two
  // lines breaks between words where it has any.
  void expectCheckBoxFits(const ControlSpec& design, const QCheckBox& box) const {
    const QStringList lines = box.text().split(u'\n');
    for (const QString& line : lines) expectFits(design.name, line, textWidth(box, line), checkBoxRoom(box, designRect(design).width()));
    const QString caption = captionOf(design);
    const QString rejoined = lines.join(caption.contains(u' ') ? QStringLiteral(" ") : QString());
    EXPECT_EQ(rejoined, caption) << design.name << " in " << languageCode(GetParam()).toStdString()
                                 << ": broken inside a word as \"" << box.text().toStdString() << '"';
  }

  void expectCaptionFits(const ControlSpec& design, const QWidget& widget) const {
    const QSize size = designRect(design).size();
    if (const auto* box = qobject_cast<const QCheckBox*>(&widget)) {
      expectCheckBoxFits(design, *box);
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(&widget)) {
      expectFits(design.name, radio->text(), textWidth(*radio, radio->text()), radioButtonRoom(*radio, size.width()));
    } else if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
      expectFits(design.name, button->text(), textWidth(*button, button->text()), pushButtonRoom(*button, size.width()));
    } else if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
      expectFits(design.name, label->text(), textWidth(*label, label->text()), size.width());
    } else if (const auto* frame = qobject_cast<const QGroupBox*>(&widget)) {
      expectFits(design.name, frame->title(), groupBoxTitleNeeds(*frame, frame->title(), size), size.width());
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
      for (int i = 0; i < combo->count(); ++i)
        expectFits(design.name, combo->itemText(i), textWidth(*combo, combo->itemText(i)), comboBoxRoom(*combo, size));
    }
  }

  std::unique_ptr<MainWindow> window;

 private:
  QFont previousFont_ = QApplication::font();
};

TEST_P(DesignedTexts, EveryCaptionTitleAndListEntryFitsItsDesignedRectangle) {
  for (const ControlSpec& design : controlInventory()) {
    const QWidget* widget = window->widgetFor(QString::fromUtf8(design.name));
    if (widget) expectCaptionFits(design, *widget);  // none for a hidden control, or one another paints
  }
}

// A format chosen beyond the two buttons is named inside their frame, above the first button:
// whole, within the frame's line and clear of both buttons.
TEST_P(DesignedTexts, EveryAutoSaveFormatNameFitsTheBandAboveTheButtons) {
  const auto* frame = qobject_cast<const QGroupBox*>(window->widgetFor(QStringLiteral("Frame2")));
  ASSERT_NE(frame, nullptr);
  const auto* caption = frame->findChild<const QLabel*>(QStringLiteral("formatInForce"));
  ASSERT_NE(caption, nullptr);
  const QRect band = caption->geometry();
  EXPECT_TRUE(frame->rect().adjusted(1, 1, -1, -1).contains(band)) << band.x() << "," << band.y();
  for (const char* button : {"optSaveMode(0)", "optSaveMode(1)"})
    EXPECT_FALSE(band.intersects(window->widgetFor(QString::fromLatin1(button))->geometry())) << button;
  EXPECT_LE(QFontMetrics(caption->font()).height(), band.height());
  for (const PageFormat format : kPageFormats) {
    form->chooseAutoSaveFormat(format);
    expectFits("formatInForce", caption->text(), textWidth(*caption, caption->text()), band.width());
  }
}

// Whatever number the program writes into a field, up to the largest it ever holds, shows whole:
// each field is given 32767 as the user could type it, and what it then holds is measured as
// the widest number of that many digits.
TEST_P(DesignedTexts, EveryNumberAFieldHoldsShowsWhole) {
  for (const ControlSpec& design : controlInventory()) {
    if (design.kind != ControlKind::TextBox || (design.flags & control_flags::MultiLineReadOnly)) continue;
    auto* model = dynamic_cast<TextBox*>(form->control(QString::fromUtf8(design.name)));
    const auto* edit = qobject_cast<const QLineEdit*>(window->widgetFor(QString::fromUtf8(design.name)));
    ASSERT_NE(model, nullptr) << design.name;
    ASSERT_NE(edit, nullptr) << design.name;
    model->setText(QStringLiteral("32767"));
    const QString held = edit->text();
    const int needed = allDigits(held) ? widestNumberWidth(*edit, held.size()) : textWidth(*edit, held);
    expectFits(design.name, held, needed, lineEditRoom(*edit, designRect(design).size()));
  }
}

// The keyboard reaches every command: each menu's items have access keys of their own.
TEST_P(DesignedTexts, EveryMenuItemHasAnAccessKeyOfItsOwn) {
  QList<QMenu*> menus;
  for (QAction* action : window->menuBar()->actions()) menus << action->menu();
  for (qsizetype m = 0; m < menus.size(); ++m) {
    QString keys;
    for (QAction* action : menus[m]->actions()) {
      if (action->isSeparator()) continue;
      if (action->menu()) menus << action->menu();
      const QString text = action->text();
      const qsizetype amp = text.indexOf(u'&');
      ASSERT_TRUE(amp >= 0 && amp + 1 < text.size()) << "no access key: " << text.toStdString();
      const QChar key = text[amp + 1].toUpper();
      EXPECT_FALSE(keys.contains(key)) << "access key " << QString(key).toStdString() << " twice in "
                                       << menus[m]->title().toStdString() << ": " << text.toStdString();
      keys += key;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, DesignedTexts, ::testing::Values(Language::Japanese, Language::English),
                         [](const ::testing::TestParamInfo<Language>& info) {
                           return info.param == Language::English ? std::string("English") : std::string("Japanese");
                         });

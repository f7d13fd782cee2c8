#include "qt/ControlViews.h"

#include "window/ControlInventory.h"
#include "window/Form1.h"
#include "qt/CommittedLineEdit.h"
#include "qt/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <utility>

namespace {

template <typename Model, typename Widget, typename Refresh>
void bind(Model& model, Widget* widget, Refresh refresh) {
  model.setObserver([&model, widget, refresh] {
    const QSignalBlocker blocker(widget);
    widget->setEnabled(model.enabled());
    refresh(model, widget);
  });
  const QSignalBlocker blocker(widget);
  widget->setEnabled(model.enabled());
  refresh(model, widget);
}

// QLineEdit keeps this many pixels clear on either side of its text, inside the frame.
constexpr int kLineEditMargin = 2;

// As wide as any number of the largest's length: its widest digit repeated.
int widestNumberWidth(const QFontMetrics& metrics) {
  int widest = 0;
  for (char c = '0'; c <= '9'; ++c)
    widest = std::max(widest, metrics.horizontalAdvance(QString(window_design::LargestNumberDigits, QLatin1Char(c))));
  return widest;
}

// A field narrower than the largest number it holds draws its digits condensed, as narrow as
// they need to be for every value to show whole; its height and the design font's size stay.
void condenseToHoldNumbers(QLineEdit& edit, const ControlSpec& design) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.rect = QRect(QPoint(), designRect(design).size());
  option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
  const int room = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit).width() - 2 * kLineEditMargin;
  QFont font = edit.font();
  for (int stretch = 95; widestNumberWidth(QFontMetrics(font)) > room && stretch >= QFont::UltraCondensed; stretch -= 5)
    font.setStretch(stretch);
  if (font != edit.font()) edit.setFont(font);
}

QWidget* textView(const ControlSpec& design, TextBox& model, QWidget* parent) {
  if (design.flags & control_flags::MultiLineReadOnly) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setReadOnly(true);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setWordWrapMode(QTextOption::WrapAnywhere);  // a path has no spaces to break at
    bind(model, edit, [](TextBox& m, QPlainTextEdit* w) {
      if (w->toPlainText() != m.text()) w->setPlainText(m.text());
    });
    return edit;
  }
  // Every keystroke is a change: the handlers run as the user types.
  auto* edit = new CommittedLineEdit(parent, [&model](const QString& text) { model.setText(text); });
  if (design.flags & control_flags::Number) condenseToHoldNumbers(*edit, design);
  bind(model, edit, [](TextBox& m, QLineEdit* w) {
    if (w->text() != m.text()) w->setText(m.text());
  });
  return edit;
}

QWidget* buttonView(const ControlSpec& design, CommandButton& model, QWidget* parent) {
  auto* button = new QPushButton(captionOf(design), parent);
  button->setAutoDefault(false);
  if (design.flags & control_flags::LargerFont) {
    QFont font = button->font();
    font.setPointSizeF(9.75);
    button->setFont(font);
  }
  QObject::connect(button, &QPushButton::clicked, button, [&model] { model.click(); });
  bind(model, button, [](CommandButton&, QPushButton*) {});
  return button;
}

// Where the first line of a caption ends when at most `fits` characters fit on it: at the last
// space that leaves a whole word on the line (the space itself goes), or else after any character,
// as Japanese breaks.
std::pair<QString, QString> breakCaption(const QString& caption, qsizetype fits) {
  const qsizetype space = caption.lastIndexOf(u' ', fits);
  if (space > 0) return {caption.left(space), caption.mid(space + 1)};
  return {caption.left(fits), caption.mid(fits)};
}

// A caption longer than the box wraps onto the box's second line, as the design's tall check
// boxes expect; QCheckBox itself never wraps. Where two lines of the design font still cannot
// hold it (the substitute font runs wider than the original), the font steps down a pixel.
void wrapCaption(QCheckBox& check, const QString& caption, int width) {
  const int room = width - check.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &check) -
                   check.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &check);
  QFont font = check.font();
  for (; font.pixelSize() > 8; font.setPixelSize(font.pixelSize() - 1)) {
    const QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(caption) <= room) break;
    qsizetype fits = caption.size();
    while (fits > 1 && metrics.horizontalAdvance(caption.left(fits)) > room) --fits;
    const auto [first, second] = breakCaption(caption, fits);
    if (metrics.horizontalAdvance(first) <= room && metrics.horizontalAdvance(second) <= room) {
      check.setFont(font);
      check.setText(first + u'\n' + second);
      return;
    }
  }
  check.setText(caption);
}

QWidget* checkView(const ControlSpec& design, CheckBox& model, QWidget* parent) {
  auto* check = new QCheckBox(parent);
  const int width = twipsToPixels(design.width);
  const bool twoLines = 2 * twipsToPixels(design.height) >= 3 * QFontMetrics(check->font()).height();
  const QString caption = captionOf(design);
  if (twoLines)
    wrapCaption(*check, caption, width);
  else
    check->setText(caption);
  check->setTristate(false);
  QObject::connect(check, &QCheckBox::clicked, check, [&model](bool checked) { model.setValue(checked ? 1 : 0); });
  bind(model, check, [](CheckBox& m, QCheckBox* w) {
    w->setCheckState(m.value() == 0 ? Qt::Unchecked : m.value() == 1 ? Qt::Checked : Qt::PartiallyChecked);
  });
  return check;
}

QWidget* optionView(const ControlSpec& design, Form1& form, QWidget* parent) {
  const int index = design.index;
  auto* radio = new QRadioButton(captionOf(design), parent);
  radio->setAutoExclusive(false);  // the model keeps the group exclusive
  QObject::connect(radio, &QRadioButton::clicked, radio, [&form, index] { form.optSaveMode_Click(index); });
  // Checked while its format is in force: a format chosen beyond the two leaves both unchecked.
  const PageFormat format = index == 0 ? PageFormat::Jpeg : PageFormat::Bmp;
  bind(form.optSaveMode[index], radio, [&form, format](OptionButton&, QRadioButton* w) { w->setChecked(form.autoSaveFormat() == format); });
  return radio;
}

QWidget* sliderView(Slider& model, QWidget* parent) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setRange(model.minimum(), model.maximum());
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setTickInterval(10);
  slider->setSingleStep(1);
  slider->setPageStep(5);
  QObject::connect(slider, &QSlider::valueChanged, slider, [&model](int value) { model.setValue(value); });
  bind(model, slider, [](Slider& m, QSlider* w) { w->setValue(m.value()); });
  return slider;
}

QWidget* comboView(ComboList& model, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(false);
  combo->addItems(model.items());
  QObject::connect(combo, &QComboBox::activated, combo, [&model](int index) { model.setListIndex(index); });
  bind(model, combo, [](ComboList& m, QComboBox* w) { w->setCurrentIndex(m.listIndex()); });
  return combo;
}

QWidget* frameView(const ControlSpec& design, Frame& model, QWidget* parent) {
  auto* frame = new QGroupBox(captionOf(design), parent);
  bind(model, frame, [](Frame&, QGroupBox*) {});
  return frame;
}

QWidget* labelView(const ControlSpec& design, QWidget* parent) {
  auto* label = new QLabel(captionOf(design), parent);
  if (design.flags & control_flags::AlignRight) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  if (design.flags & control_flags::AlignCentre) label->setAlignment(Qt::AlignCenter);
  return label;
}

}  // namespace

QWidget* createControlView(const ControlSpec& design, Control& model, Form1& form, QWidget* parent) {
  switch (design.kind) {
    case ControlKind::TextBox: return textView(design, static_cast<TextBox&>(model), parent);
    case ControlKind::CommandButton: return buttonView(design, static_cast<CommandButton&>(model), parent);
    case ControlKind::CheckBox: return checkView(design, static_cast<CheckBox&>(model), parent);
    case ControlKind::OptionButton: return optionView(design, form, parent);
    case ControlKind::Slider: return sliderView(static_cast<Slider&>(model), parent);
    case ControlKind::ComboList: return comboView(static_cast<ComboList&>(model), parent);
    case ControlKind::Frame: return frameView(design, static_cast<Frame&>(model), parent);
    case ControlKind::Label: return labelView(design, parent);
    default: return nullptr;
  }
}

void bindEnabled(Control& model, QWidget* widget) {
  model.setObserver([&model, widget] { widget->setEnabled(model.enabled()); });
  widget->setEnabled(model.enabled());
}

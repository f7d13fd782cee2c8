/*
 * Builds the modal page-design dialog: two columns of sections in a scroller, a preview beside
 * them, an error line and OK/Cancel. The constructor fills the fields from the form's page design,
 * and only then connects each field to a zero-delay single-shot timer whose timeout redraws the
 * preview. reading turns the fields into a design, first through readEntry, then through each
 * option-schema row, a font check and length resolution. updatePreview and accept both go through
 * reading. accept hands the design and the drop options to the form only when reading succeeds and
 * the design leaves the pictures room.
 */
#include "qt/PageDesignDialog.h"

#include "window/Form1.h"
#include "window/PageDesignTexts.h"
#include "engine/compose/SamplePage.h"
#include "engine/compose/TextFonts.h"
#include "engine/options/OptionSchema.h"
#include "engine/page/DesignLengths.h"
#include "engine/page/PaperSizes.h"
#include "qt/DropOptionsGroup.h"
#include "qt/LengthField.h"
#include "qt/NumberSpinBox.h"
#include "platform/NumberText.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cstring>

namespace texts = page_design_texts;

namespace {

// The preview starts at this size and may shrink to the smallest or grow with the dialog.
constexpr QSize kPreviewBox(320, 320);
// The preview label never shrinks below this, so a small dialog still shows some preview.
constexpr QSize kSmallestPreview(160, 160);

// Scrolls the sections when the dialog is smaller than they are, and asks for their whole size
// otherwise (QScrollArea asks for a few dozen lines at most).
class SectionScroller : public QScrollArea {
 public:
  SectionScroller(QWidget* sections, QWidget* parent) : QScrollArea(parent) {
    setWidget(sections);
    // The sections are stretched to the viewport's width when there is room, and scroll only when
    // there is not.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  }
  // Reports the sections' full hint plus the frame on both sides, so the constructor's resize asks
  // for all the sections at once.
  QSize sizeHint() const override { return widget()->sizeHint() + QSize(2 * frameWidth(), 2 * frameWidth()); }
  // A zero minimum lets the layout shrink the scroller below its content, which then scrolls
  // instead of forcing the dialog larger.
  QSize minimumSizeHint() const override { return {0, 0}; }
};

// The screen's room for the dialog's frame, less what a window system draws around it.
QSize roomOnScreen(const QWidget* over) {
  const QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
  // With no screen there is nothing to bound the dialog, so the constructor's resize keeps the
  // full size hint.
  if (!screen) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
  // Example: an available area of 1920x1040 leaves 1904x992 for the dialog.
  constexpr QSize kWindowFrame(16, 48);
  return screen->availableGeometry().size() - kWindowFrame;
}

// A length held to the limits its option has wherever it is set.
LengthField* lengthField(const char* key, const QString& name, QWidget* parent) {
  // Dereferenced unchecked: key must name a row of the option schema.
  const OptionRow& row = *optionRow(key);
  return new LengthField(name, row.minimum, row.maximum, parent);
}

// A label's access key focuses a field only when the field itself takes the focus: a length's
// label points at its number.
void addLengthRow(QFormLayout* form, const QString& label, LengthField* field) {
  form->addRow(label, field);
  qobject_cast<QLabel*>(form->labelForField(field))->setBuddy(field->numberField());
}

// A number held to its row's limits.
QSpinBox* numberSpin(const OptionRow& row, QWidget* parent) {
  auto* spin = new NumberSpinBox(parent);
  spin->setRange(row.minimum, row.maximum);
  // At the minimum the box shows the row's label text instead of the number, when the row gives
  // such a label.
  if (row.minimumLabel) spin->setSpecialValueText(row.minimumLabel());
  return spin;
}

// A choice of the row's values, each shown by its label.
QComboBox* choiceBox(const OptionRow& row, QWidget* parent) {
  auto* box = new QComboBox(parent);
  // valueName lists the stored values separated by '|'. A value with no label at its index is
  // shown by the value itself; for example, "a|b" with one label shows that label, then "b".
  const QStringList values = QString::fromLatin1(row.valueName).split(u'|');
  const QStringList labels = row.choiceLabels();
  for (qsizetype i = 0; i < values.size(); ++i) box->addItem(labels.value(i, values[i]), values[i]);
  return box;
}

// What a field of a row holds, as the row takes it.
QString schemaFieldText(const QWidget* field) {
  // Tried in this order; a field that is none of the first three is taken as a line edit, the kind
  // addSchemaFields creates otherwise.
  if (const auto* spin = qobject_cast<const QSpinBox*>(field)) return QString::number(spin->value());
  if (const auto* length = qobject_cast<const LengthField*>(field)) return lengths::text(length->length());
  if (const auto* choice = qobject_cast<const QComboBox*>(field)) return choice->currentData().toString();
  return qobject_cast<const QLineEdit*>(field)->text().trimmed();
}

}  // namespace

PageDesignDialog::PageDesignDialog(Form1& form, QWidget* parent)
    : QDialog(parent), form_(form), photo_(QStringLiteral(":/pixquilt/sample-photo.jpg")) {
  setWindowTitle(texts::title());
  setModal(true);

  // Two columns of sections, scrolled when the screen is too small for them, beside a preview
  // that grows with the dialog.
  auto* sections = new QWidget;
  auto* sectionColumns = new QHBoxLayout(sections);
  sectionColumns->setContentsMargins(0, 0, 0, 0);
  auto* left = new QVBoxLayout;
  left->addWidget(buildArrangement());
  left->addWidget(buildPaper());
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(buildTexts());
  // Starts from the form's current drop options; accept hands this group's options back to the
  // form.
  dropOptions_ = new DropOptionsGroup(form_.dropOptions(), sections);
  right->addWidget(dropOptions_);
  right->addStretch();
  sectionColumns->addLayout(left);
  sectionColumns->addLayout(right);
  // The scroller takes the sections widget as its content.
  auto* scroller = new SectionScroller(sections, this);

  auto* previewGroup = new QGroupBox(texts::preview(), this);
  previewLabel_ = new QLabel(previewGroup);
  previewLabel_->setObjectName(QStringLiteral("preview"));
  previewLabel_->setMinimumSize(kSmallestPreview);
  previewLabel_->resize(kPreviewBox);
  previewLabel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  previewLabel_->setAlignment(Qt::AlignCenter);
  previewLabel_->installEventFilter(this);
  auto* previewLayout = new QVBoxLayout(previewGroup);
  previewLayout->addWidget(previewLabel_);

  auto* columns = new QHBoxLayout;
  columns->addWidget(scroller);
  // Stretch 1 gives the preview all the width the scroller's hint leaves over.
  columns->addWidget(previewGroup, 1);

  error_ = new QLabel(this);
  error_->setObjectName(QStringLiteral("error"));
  error_->setWordWrap(true);
  QPalette errorPalette = error_->palette();
  errorPalette.setColor(QPalette::WindowText, Qt::red);
  error_->setPalette(errorPalette);
  error_->hide();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // Kept so that updatePreview can disable OK while the design leaves no room.
  okButton_ = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(columns, 1);
  layout->addWidget(error_);
  layout->addWidget(buttons);
  setSizeGripEnabled(true);

  // The fields are filled before watchForChanges connects them, so filling them starts no timer;
  // the first preview is drawn directly below.
  showEntry(entryFor(form_.pageDesign()));
  showSchemaFields(form_.pageDesign());
  previewTimer_.setSingleShot(true);
  connect(&previewTimer_, &QTimer::timeout, this, &PageDesignDialog::updatePreview);
  watchForChanges();
  updatePreview();
  gap_->setFocus();
  ensurePolished();  // the sizes of the sections' fields in the fonts and style they are shown in
  // Bounded by the screen's room; whatever does not fit is scrolled by the section scroller.
  resize(sizeHint().boundedTo(roomOnScreen(parent)));
}

QWidget* PageDesignDialog::buildArrangement() {
  auto* group = new QGroupBox(texts::arrangementGroup(), this);
  auto* form = new QFormLayout(group);
  gap_ = lengthField("Gap", QStringLiteral("gap"), group);
  addLengthRow(form, texts::gap(), gap_);
  margin_ = lengthField("Margin", QStringLiteral("margin"), group);
  addLengthRow(form, texts::margin(), margin_);

  background_ = new QLineEdit(group);
  background_->setObjectName(QStringLiteral("background"));
  colourButton_ = new QPushButton(texts::chooseColour(), group);
  colourButton_->setObjectName(QStringLiteral("chooseColour"));
  // Keeps this button from becoming the default when it has the focus, so Enter still presses OK.
  colourButton_->setAutoDefault(false);
  connect(colourButton_, &QPushButton::clicked, this, &PageDesignDialog::chooseColour);
  auto* colourRow = new QHBoxLayout;
  colourRow->addWidget(background_);
  colourRow->addWidget(colourButton_);
  form->addRow(texts::background(), colourRow);
  // The row's field is a layout, so the label's access key is pointed at the line edit explicitly.
  qobject_cast<QLabel*>(form->labelForField(colourRow))->setBuddy(background_);

  fit_ = new QRadioButton(texts::fit(), group);
  fit_->setObjectName(QStringLiteral("fit"));
  fill_ = new QRadioButton(texts::fill(), group);
  fill_->setObjectName(QStringLiteral("fill"));
  auto* fitting = new QVBoxLayout;
  fitting->addWidget(fit_);
  fitting->addWidget(fill_);
  form->addRow(QString(), fitting);

  addSchemaFields(form, group, OptionRow::DialogGroup::Arrangement);
  return group;
}

QWidget* PageDesignDialog::buildTexts() {
  auto* group = new QGroupBox(texts::textGroup(), this);
  auto* form = new QFormLayout(group);
  const auto templateField = [&](const char* name, const QString& label) {
    auto* field = new QLineEdit(group);
    field->setObjectName(QString::fromLatin1(name));
    form->addRow(label, field);
    return field;
  };
  caption_ = templateField("caption", texts::caption());
  captionSize_ = lengthField("CaptionSize", QStringLiteral("captionSize"), group);
  addLengthRow(form, texts::captionSize(), captionSize_);
  header_ = templateField("header", texts::header());
  footer_ = templateField("footer", texts::footer());
  addSchemaFields(form, group, OptionRow::DialogGroup::Texts);
  auto* hint = new QLabel(texts::tokenHint(), group);
  hint->setObjectName(QStringLiteral("tokenHint"));
  hint->setEnabled(false);  // shown as a quiet note
  form->addRow(hint);
  return group;
}

QWidget* PageDesignDialog::buildPaper() {
  auto* group = new QGroupBox(texts::paperGroup(), this);
  auto* form = new QFormLayout(group);
  paper_ = new QComboBox(group);
  paper_->setObjectName(QStringLiteral("paper"));
  // This first item, with empty data, stands for no paper; an entry with an empty paper selects
  // it.
  paper_->addItem(texts::noPaper(), QString());
  for (const QString& name : paper_sizes::paperNames()) paper_->addItem(paper_sizes::paperTitle(name), name);
  landscape_ = new QCheckBox(texts::landscape(), group);
  landscape_->setObjectName(QStringLiteral("landscape"));
  auto* paperRow = new QHBoxLayout;
  paperRow->addWidget(paper_, 1);
  paperRow->addWidget(landscape_);
  form->addRow(texts::paper(), paperRow);
  qobject_cast<QLabel*>(form->labelForField(paperRow))->setBuddy(paper_);
  dpi_ = new NumberSpinBox(group);
  dpi_->setObjectName(QStringLiteral("dpi"));
  dpi_->setRange(optionRow("Dpi")->minimum, optionRow("Dpi")->maximum);
  dpi_->setSuffix(QStringLiteral(" dpi"));
  dpi_->setSpecialValueText(texts::noDpi());
  form->addRow(texts::dpi(), dpi_);
  return group;
}

void PageDesignDialog::showEntry(const PageDesignEntry& entry) {
  gap_->setLength(entry.gap);
  margin_->setLength(entry.margin);
  background_->setText(entry.background);
  (entry.fill ? fill_ : fit_)->setChecked(true);
  caption_->setText(entry.caption);
  captionSize_->setLength(entry.captionSize);
  header_->setText(entry.header);
  footer_->setText(entry.footer);
  // A paper given by its size (from the command line's form, stored) is offered as it is.
  if (!entry.paper.isEmpty() && paper_->findData(entry.paper, Qt::UserRole, Qt::MatchFixedString) < 0)
    paper_->addItem(paper_sizes::paperTitle(entry.paper), entry.paper);
  // MatchFixedString compares without case, so a stored name that differs only in case selects the
  // listed item instead of adding a second one. std::max falls back to index 0 when nothing
  // matches.
  paper_->setCurrentIndex(std::max(0, paper_->findData(entry.paper, Qt::UserRole, Qt::MatchFixedString)));
  landscape_->setChecked(entry.landscape);
  dpi_->setValue(entry.dpi);
  // Called here because the first fill happens before background_'s textChanged is connected to
  // the swatch.
  showColourSwatch();
}

// Holds only the fixed fields; the schema fields are read by reading.
PageDesignEntry PageDesignDialog::entry() const {
  PageDesignEntry entry;
  entry.gap = gap_->length();
  entry.margin = margin_->length();
  entry.background = background_->text();
  entry.fill = fill_->isChecked();
  entry.caption = caption_->text();
  entry.captionSize = captionSize_->length();
  entry.header = header_->text();
  entry.footer = footer_->text();
  entry.paper = paper_->currentData().toString();
  entry.landscape = landscape_->isChecked();
  entry.dpi = dpi_->value();
  return entry;
}

void PageDesignDialog::watchForChanges() {
  // start(0) restarts the single-shot timer, so several changes in one pass of the event loop give
  // one updatePreview.
  const auto changed = [this] { previewTimer_.start(0); };
  connect(dpi_, &QSpinBox::valueChanged, this, changed);
  for (LengthField* length : lengthFields()) connect(length, &LengthField::changed, this, changed);
  for (QLineEdit* line : {caption_, header_, footer_}) connect(line, &QLineEdit::textChanged, this, changed);
  for (const auto& [row, field] : schemaFields_) {
    if (auto* spin = qobject_cast<QSpinBox*>(field)) connect(spin, &QSpinBox::valueChanged, this, changed);
    if (auto* line = qobject_cast<QLineEdit*>(field)) connect(line, &QLineEdit::textChanged, this, changed);
    if (auto* choice = qobject_cast<QComboBox*>(field)) connect(choice, &QComboBox::currentIndexChanged, this, changed);
  }
  // A change of unit shows the same length in the new one at the resolution the fields give.
  const auto resolutionChanged = [this] {
    // Only dpi and paper are taken from the fields; the rest of this design keeps its defaults.
    PageDesign design;
    design.dpi = dpi_->value();
    design.paper = paper_->currentData().toString();
    for (LengthField* length : lengthFields()) length->setResolution(design_lengths::resolution(design));
  };
  connect(dpi_, &QSpinBox::valueChanged, this, resolutionChanged);
  connect(paper_, &QComboBox::currentIndexChanged, this, resolutionChanged);
  // Run once so the lengths have a resolution before the first reading.
  resolutionChanged();
  // Hides an error that accept left showing as soon as the colour is edited. The timer's
  // updatePreview then shows a room problem again if one remains.
  connect(background_, &QLineEdit::textChanged, this, [this, changed] {
    error_->hide();
    showColourSwatch();
    changed();
  });
  connect(fill_, &QRadioButton::toggled, this, changed);
  // Where a filled cell is cropped means nothing while pictures are fitted whole.
  for (const auto& [row, field] : schemaFields_)
    if (std::strcmp(row->key, "Crop") == 0) {
      field->setEnabled(fill_->isChecked());
      connect(fill_, &QRadioButton::toggled, field, &QWidget::setEnabled);
    }
  connect(landscape_, &QCheckBox::toggled, this, changed);
  // The paper's second connection comes after resolutionChanged, so the lengths already have the
  // new resolution when the timer fires.
  connect(paper_, &QComboBox::currentIndexChanged, this, changed);
}

void PageDesignDialog::chooseColour() {
  // getColor returns an invalid colour on cancel, which leaves the field unchanged.
  const QColor chosen = QColorDialog::getColor(QColor::fromString(background_->text().trimmed()), this);
  // name() writes #rrggbb, so any alpha is dropped.
  if (chosen.isValid()) background_->setText(chosen.name());
}

// The button shows the colour the field names, or none while the field names no colour.
void PageDesignDialog::showColourSwatch() {
  const QColor colour = QColor::fromString(background_->text().trimmed());
  QPixmap swatch(16, 16);
  swatch.fill(Qt::transparent);
  if (colour.isValid()) {
    QPainter painter(&swatch);
    painter.fillRect(swatch.rect(), colour);
    painter.setPen(palette().color(QPalette::WindowText));
    // The rectangle is shrunk by one pixel because a one-pixel pen on a 16x16 rect would cover
    // 17x17 pixels.
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
  }
  // While the text names no valid colour, the icon is the transparent pixmap.
  colourButton_->setIcon(QIcon(swatch));
}

void PageDesignDialog::addSchemaFields(QFormLayout* form, QWidget* group, OptionRow::DialogGroup which) {
  for (const OptionRow& row : optionSchema()) {
    // Skips rows that have no dialog label or that belong to another group.
    if (!row.dialogLabel || row.dialogGroup != which) continue;
    QWidget* field = nullptr;
    if (row.kind == OptionRow::Kind::Whole)
      field = numberSpin(row, group);
    else if (row.kind == OptionRow::Kind::Length)
      field = new LengthField(QString::fromLatin1(row.flag), row.minimum, row.maximum, group);
    else if (row.choiceLabels)
      field = choiceBox(row, group);
    else
      field = new QLineEdit(group);
    // A LengthField gets its name through its constructor instead.
    if (row.kind != OptionRow::Kind::Length) field->setObjectName(QString::fromLatin1(row.flag));
    if (auto* length = qobject_cast<LengthField*>(field))
      addLengthRow(form, row.dialogLabel(), length);
    else
      form->addRow(row.dialogLabel(), field);
    // The row's address is kept, so the rows returned by optionSchema must outlive the dialog.
    schemaFields_.append({&row, field});
  }
}

void PageDesignDialog::showSchemaFields(const PageDesign& design) {
  const PageOptions options{design, {}, {}};
  for (const auto& [row, field] : schemaFields_) {
    // Unreadable text shows 0; setValue clamps it into the box's range.
    if (auto* spin = qobject_cast<QSpinBox*>(field)) spin->setValue(number_text::readInt32(row->text(options)).value_or(0));
    if (auto* length = qobject_cast<LengthField*>(field)) length->setLength(lengths::read(row->text(options)).value_or(Length{}));
    if (auto* line = qobject_cast<QLineEdit*>(field)) line->setText(row->text(options));
    // A value that is not listed selects the first item.
    if (auto* choice = qobject_cast<QComboBox*>(field)) choice->setCurrentIndex(std::max(0, choice->findData(row->text(options))));
  }
}

PageDesignReading PageDesignDialog::reading() const {
  const PageDesignReading read = readEntry(entry());
  // A failed readEntry returns with its own error.
  if (!read.design) return read;
  PageOptions options{*read.design, {}, {}};
  for (const auto& [row, field] : schemaFields_) {
    const QString text = schemaFieldText(field);
    // The first row that refuses its text ends reading, with a message built from that text.
    if (!row->take(options, text)) return {std::nullopt, texts::unknownColour(text)};
  }
  // The font is checked before length resolution, so only the first problem found is reported.
  if (const QString unknown = fontProblem(options.design.font); !unknown.isEmpty()) return {std::nullopt, unknown};
  if (const QString unresolved = design_lengths::resolve(options.design); !unresolved.isEmpty()) return {std::nullopt, unresolved};
  return {options.design, {}};
}

void PageDesignDialog::updatePreview() {
  const PageDesignReading reading = this->reading();
  // A design that leaves the pictures no room cannot be taken: why, and the largest the size at
  // fault may be, stays in view until it is changed.
  const QString noRoom = reading.design ? roomProblem(form_, *reading.design) : QString();
  // While reading fails, noRoom is empty, so OK stays enabled and the error line hides; accept
  // then shows reading.error instead.
  okButton_->setEnabled(noRoom.isEmpty());
  error_->setText(noRoom);
  error_->setVisible(!noRoom.isEmpty());
  if (!reading.design) return;  // the last page that could be drawn stays
  const qreal ratio = devicePixelRatioF();
  // The size is asked in device pixels: a 300x300 label at ratio 2 asks for 600x600. The pixmap's
  // ratio below shows it back at 300x300.
  const PreviewPage page = previewPage(form_, *reading.design, previewLabel_->contentsRect().size() * ratio);
  // An empty page size gives a null image, so the label shows no picture.
  preview_ = page.size.isEmpty() ? QImage() : samplePage(page.design, page.size, page.columns, page.rows, photo_);
  QPixmap shown = QPixmap::fromImage(preview_);
  shown.setDevicePixelRatio(ratio);
  previewLabel_->setPixmap(shown);
}

void PageDesignDialog::accept() {
  const PageDesignReading reading = this->reading();
  // The room problem is already in view from updatePreview, so the dialog simply stays open.
  if (reading.design && !roomProblem(form_, *reading.design).isEmpty()) return;
  if (!reading.design) {
    error_->setText(reading.error);
    error_->show();
    focusFieldAtFault();
    return;
  }
  // The design is applied before QDialog::accept closes the dialog.
  applyPageDesign(form_, *reading.design);
  form_.setDropOptions(dropOptions_->options());
  QDialog::accept();
}

QList<LengthField*> PageDesignDialog::lengthFields() const {
  // The three fixed lengths come first, then the schema's lengths in schema order;
  // focusFieldAtFault checks them in this order.
  QList<LengthField*> fields{gap_, margin_, captionSize_};
  for (const auto& [row, field] : schemaFields_)
    if (auto* length = qobject_cast<LengthField*>(field)) fields << length;
  return fields;
}

// The colour when it names none, else the font when no installed family has it, else the first
// length in a real unit (it lacks a resolution, or is too long at it).
void PageDesignDialog::focusFieldAtFault() {
  QWidget* atFault = nullptr;
  const QColor background = QColor::fromString(background_->text().trimmed());
  // A colour with any transparency counts as at fault, just as text that names no colour does.
  if (!background.isValid() || background.alpha() != 255) atFault = background_;
  for (const auto& [row, field] : schemaFields_) {
    auto* line = qobject_cast<QLineEdit*>(field);
    if (!atFault && line && std::strcmp(row->key, "Font") == 0 && !fontProblem(line->text()).isEmpty()) atFault = line;
  }
  for (LengthField* length : lengthFields())
    if (!atFault && !length->length().inPixels()) atFault = length->numberField();
  // When no field can be blamed, the colour field takes the focus.
  if (!atFault) atFault = background_;
  atFault->setFocus();
  // The whole text is selected so that typing replaces it.
  if (auto* line = qobject_cast<QLineEdit*>(atFault)) line->selectAll();
}

bool PageDesignDialog::eventFilter(QObject* watched, QEvent* event) {
  // Each resize of the label restarts the timer, so the preview is redrawn at the new size; the
  // event itself passes on unchanged.
  if (watched == previewLabel_ && event->type() == QEvent::Resize) previewTimer_.start(0);
  return QDialog::eventFilter(watched, event);
}

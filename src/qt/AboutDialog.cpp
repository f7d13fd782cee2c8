/*
 * Builds the About dialog at fixed positions given in twips and converted to pixels. form_ is
 * loaded first and supplies the caption, title and version texts; clicks on the system-information
 * button and on the link label are handed back to it. The link label is a plain QLabel, so an
 * event filter turns a left-button release inside it into a click. paintEvent adds an engraved
 * rule over the finished widgets. showAboutDialog creates the registry and services, gives the
 * services the dialog as their window, and runs the dialog modally.
 */
#include "qt/AboutDialog.h"

#include "about/AboutTexts.h"
#include "about/DesktopRegistry.h"
#include "qt/ProgramIcon.h"
#include "qt/QtAboutServices.h"
#include "qt/Twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <memory>

namespace {

// The client area in twips, converted through twipsToPixels at construction like every position
// below.
constexpr int ClientWidthTwips = 5730;
constexpr int ClientHeightTwips = 3555;
// The icon is placed at a twip position but sized in pixels.
constexpr int IconPixels = 32;
constexpr QRgb LinkBlue = qRgb(0x00, 0x00, 0xFF);
constexpr QRgb RuleGrey = qRgb(0x80, 0x80, 0x80);
constexpr QRgb RuleWhite = qRgb(0xFF, 0xFF, 0xFF);

QRect pixelRect(int left, int top, int width, int height) {
  return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// Sized in pixels at 96 dpi like the main window's font, so the design's text fits the design's
// label sizes whatever dpi the platform reports; Qt scales it on HiDPI screens.
QFont labelFont(double points, bool bold = false) {
  QFont font(about_texts::labelFontFamily());
  // Points to pixels at 96 dpi: 9 pt gives 12 px, 9.75 pt gives 13 px, 12 pt gives 16 px.
  font.setPixelSize(qRound(points * 96 / 72));
  font.setBold(bold);
  return font;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* owner, Registry& registry, AboutServices& services)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      form_(registry, services) {
  // Called before any of form_'s texts are taken for the caption and labels below.
  form_.Form_Load();
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(form_.caption());
  setModal(true);
  setFixedSize(twipsToPixels(ClientWidthTwips), twipsToPixels(ClientHeightTwips));
  setFont(labelFont(9));
  setWindowIcon(programIcon());

  auto* picIcon = new QLabel(this);
  picIcon->setObjectName(QStringLiteral("picIcon"));
  picIcon->setPixmap(programIcon().pixmap(IconPixels));
  picIcon->setGeometry(twipsToPixels(240), twipsToPixels(240), IconPixels, IconPixels);

  // Positions and sizes are left, top, width and height in twips.
  QPushButton* cmdOK = addButton("cmdOK", about_texts::okButton(), 4245, 2625, 1380, 345);
  QLabel* lblDescription = addLabel("lblDescription", about_texts::rightsNotice(), 1050, 1650, 3885, 300);
  QPushButton* cmdSysInfo = addButton("cmdSysInfo", about_texts::sysInfoButton(), 4260, 3075, 1380, 345);
  addLabel("lblDisclaimer", about_texts::disclaimer(), 255, 2625, 3870, 825);
  QLabel* lblTitle = addLabel("lblTitle", form_.lblTitle(), 1050, 240, 3885, 480);
  addLabel("lblVersion", form_.lblVersion(), 1050, 780, 3885, 225);
  addLabel("Label1", about_texts::description(), 1050, 1200, 3915, 315);
  // Kept so eventFilter can recognise the label it watches.
  link_ = addLabel("Label2", about_texts::homepage(), 1050, 2100, 4365, 315);

  lblTitle->setFont(labelFont(12));
  lblDescription->setFont(labelFont(9.75, true));
  QFont linkFont = font();
  linkFont.setUnderline(true);
  link_->setFont(linkFont);
  QPalette linkPalette = link_->palette();
  linkPalette.setColor(QPalette::WindowText, QColor(LinkBlue));
  link_->setPalette(linkPalette);
  link_->setCursor(Qt::PointingHandCursor);
  // A QLabel has no clicked signal, so its mouse events are watched from here.
  link_->installEventFilter(this);

  // Enter and Esc both press OK; QDialog's Esc closes the dialog the same way.
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdSysInfo, &QPushButton::clicked, this, [this] { form_.cmdSysInfo_Click(); });
  setTabOrder(cmdOK, cmdSysInfo);
  cmdOK->setFocus();
}

QLabel* AboutDialog::addLabel(const char* name, const QString& text, int left, int top, int width, int height) {
  auto* label = new QLabel(text, this);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  label->setGeometry(pixelRect(left, top, width, height));
  return label;
}

QPushButton* AboutDialog::addButton(const char* name, const QString& text, int left, int top, int width,
                                    int height) {
  auto* button = new QPushButton(text, this);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(pixelRect(left, top, width, height));
  return button;
}

// The engraved rule: a grey line with a two-pixel white line under it, one pixel lower.
void AboutDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  const int right = twipsToPixels(5654);
  // A QRect built from two corner points includes both, so the white line spans two pixel rows and
  // the grey one; white is filled first so the grey stays on top where they meet.
  painter.fillRect(QRect(QPoint(twipsToPixels(105), twipsToPixels(2460)), QPoint(right, twipsToPixels(2460) + 1)), QColor(RuleWhite));
  painter.fillRect(QRect(QPoint(twipsToPixels(90), twipsToPixels(2445)), QPoint(right, twipsToPixels(2445))), QColor(RuleGrey));
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == link_ && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Only a release inside the label counts, so a press dragged off it does nothing.
    if (mouse->button() == Qt::LeftButton && link_->rect().contains(mouse->position().toPoint())) {
      form_.Label2_Click();
      // Returning true consumes the event so the label does not also handle it.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void showAboutDialog(QWidget* owner) {
  // Declared before the dialog, so the registry and services are destroyed after it.
  const std::unique_ptr<Registry> registry = desktopRegistry();
  QtAboutServices services;
  const auto dialog = std::make_unique<AboutDialog>(owner, *registry, services);
  // Set after construction, because the dialog itself takes the services in its constructor.
  services.setWindow(dialog.get());
  dialog->exec();
}

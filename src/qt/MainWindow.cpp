#include "qt/MainWindow.h"

#include "platform/ApplicationIdentity.h"
#include "window/ControlInventory.h"
#include "window/Form1.h"
#include "qt/AutoSaveFormatView.h"
#include "qt/ControlViews.h"
#include "qt/DropArea.h"
#include "qt/MainMenuBar.h"
#include "qt/PreviewView.h"
#include "qt/ProgramIcon.h"
#include "qt/SpinArrows.h"
#include "qt/StatusPanels.h"
#include "qt/Twips.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

MainWindow::MainWindow(Form1& form, LanguageChoice& language, QWidget* parent) : QWidget(parent), form_(form) {
  setWindowTitle(programName());
  setWindowIcon(programIcon());
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  // The designed client area keeps its size; the window grows by the menu bar's height above it.
  client_ = new QWidget(this);
  client_->setFixedSize(twipsToPixels(window_design::ClientWidthTwips), twipsToPixels(window_design::ClientHeightTwips));
  menuBar_ = new MainMenuBar(form, language, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(menuBar_);
  layout->addWidget(client_);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  buildWidgets();
  applyTabOrder();
  new AutoSaveFormatView(form, qobject_cast<QGroupBox*>(widgetFor(QStringLiteral("Frame2"))),
                         qobject_cast<QRadioButton*>(widgetFor(QStringLiteral("optSaveMode(0)"))),
                         qobject_cast<QRadioButton*>(widgetFor(QStringLiteral("optSaveMode(1)"))), this);
  connect(&form.events, &WindowEvents::mousePointerChanged, this, [this] {
    if (form_.mousePointer() == MousePointer::Hourglass)
      setCursor(Qt::WaitCursor);
    else
      unsetCursor();
  });
}

void MainWindow::buildWidgets() {
  // Containers come before what they hold in the inventory, so parents always exist.
  for (const ControlSpec& design : controlInventory()) {
    if (design.flags & control_flags::Hidden) continue;
    QWidget* parent = *design.container ? widgets_.value(QString::fromUtf8(design.container)) : client_;
    if (!parent) parent = client_;
    QWidget* widget = createWidget(design, parent);
    if (!widget) continue;
    widgets_.insert(QString::fromUtf8(design.name), widget);
  }
}

QWidget* MainWindow::createWidget(const ControlSpec& design, QWidget* parent) {
  const QString name = QString::fromUtf8(design.name);
  Control* model = form_.control(name);
  QWidget* widget = nullptr;
  switch (design.kind) {
    case ControlKind::Image:
      return nullptr;  // painted by the drop area it lies in
    case ControlKind::Preview:
      widget = new PreviewView(form_.Picture1, parent);
      widget->setToolTip(tooltipOf(design));
      widgets_.insert(name, widget);
      return widget;  // placed by its model
    case ControlKind::PictureBox:
      dropArea_ = new DropArea(form_.Image2, parent);
      dropArea_->setToolTip(tooltipOf(controlSpec(QStringLiteral("Image2"))));
      dropArea_->acceptsDrag = [this](const QStringList& paths, bool offersFileList) {
        return form_.Image2_OLEDragOver(paths, offersFileList);
      };
      dropArea_->dropped = [this](const QStringList& paths) { dropFiles(paths); };
      widget = dropArea_;
      break;
    case ControlKind::StatusBar:
      widget = new StatusPanels(form_.StatusBar1, {twipsToPixels(1440)}, parent);
      break;
    case ControlKind::SpinButton:
      widget = new SpinArrows(*static_cast<SpinButton*>(model), parent);
      bindEnabled(*model, widget);
      break;
    default:
      widget = createControlView(design, *model, form_, parent);
      break;
  }
  widget->setGeometry(designRect(design));
  if (*design.tooltip) widget->setToolTip(tooltipOf(design));
  return widget;
}

void MainWindow::dropFiles(const QStringList& paths) { form_.Image2_OLEDragDrop(paths, true); }

void MainWindow::watchFolder(const QString& folder) { menuBar_->watchFolder(folder); }

// Chains the controls that Tab can reach by their tab numbers. Frames, labels, pictures and the
// spin arrows never take the focus; left in, they would break the chain, since Qt ignores a tab
// order step to or from a widget without focus.
void MainWindow::applyTabOrder() {
  std::vector<const ControlSpec*> focusable;
  for (const ControlSpec& design : controlInventory()) {
    const QWidget* widget = widgets_.value(QString::fromUtf8(design.name));
    if (design.tabIndex >= 0 && widget && (widget->focusPolicy() & Qt::TabFocus)) focusable.push_back(&design);
  }
  std::sort(focusable.begin(), focusable.end(),
            [](const ControlSpec* a, const ControlSpec* b) { return a->tabIndex < b->tabIndex; });
  for (std::size_t i = 1; i < focusable.size(); ++i)
    setTabOrder(widgets_.value(QString::fromUtf8(focusable[i - 1]->name)),
                widgets_.value(QString::fromUtf8(focusable[i]->name)));
  // An option group is one tab stop, its selected button; Qt makes it so only once a button of
  // the group has had the focus.
  for (QRadioButton* option : findChildren<QRadioButton*>())
    if (!option->isChecked()) option->setFocusPolicy(Qt::FocusPolicy(option->focusPolicy() & ~Qt::TabFocus));
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Enter applies the grid, unless another command button has the focus (it presses that).
      if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
      else form_.btnSet.click();
      return;
    case Qt::Key_Escape:
      form_.btnCancel.click();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Also during a drop: the settings are stored now, the window goes, and the drop ends at its
  // next event point; the application quits once the drop has returned to its event loop. A
  // window merely hidden would leave the program running unseen.
  form_.Form_Unload();
  // A watch ends as CANCEL ends it, its PDF written; the window still counts as watching, so the
  // page kept for the next start keeps its number.
  menuBar_->stopWatching();
  event->accept();
}

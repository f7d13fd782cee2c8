#pragma once

#include "about/frmAbout.h"

#include <QDialog>

class QLabel;
class QPushButton;
class Registry;
class AboutServices;

// The About dialog's window: the controls at their design positions, showing what frmAbout
// loads. Made anew for every opening and discarded when closed.
class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  AboutDialog(QWidget* owner, Registry& registry, AboutServices& services);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* addLabel(const char* name, const QString& text, int left, int top, int width, int height);
  QPushButton* addButton(const char* name, const QString& text, int left, int top, int width, int height);

  frmAbout form_;
  QLabel* link_ = nullptr;
};

// Shows the About dialog modally over owner and returns when it has been closed.
void showAboutDialog(QWidget* owner);

#include "qt/QtUiServices.h"

#include "qt/AboutDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

void QtUiServices::doEvents() { QApplication::processEvents(QEventLoop::AllEvents); }

bool QtUiServices::askYesNo(const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, owner_);
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void QtUiServices::showMessage(const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, owner_);
  box.exec();
}

void QtUiServices::showAbout() { showAboutDialog(owner_); }

QString QtUiServices::chooseFolder(const QString& title, const QString& startFolder) {
  return QFileDialog::getExistingDirectory(owner_, title, startFolder);
}

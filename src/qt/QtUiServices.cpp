#include "qt/QtUiServices.h"

#include "qt/AboutDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

// A drop places dozens of files a second; letting events run at most every 40 ms keeps clicks,
// the progress and the picture at 25 frames a second without the repaints taking the decoders'
// processor time. A click waits at most that long for the next event point.
void QtUiServices::doEvents() {
  constexpr qint64 kFrameMs = 40;
  if (sinceEvents_.isValid() && sinceEvents_.elapsed() < kFrameMs) return;
  QApplication::processEvents(QEventLoop::AllEvents);
  sinceEvents_.start();
}

bool QtUiServices::askYesNo(Question, const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, owner_);
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void QtUiServices::showMessage(const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, owner_);
  box.exec();
}

void QtUiServices::showNotice(const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, owner_);
  box.exec();
}

void QtUiServices::showAbout() { showAboutDialog(owner_); }

QString QtUiServices::chooseFolder(const QString& title, const QString& startFolder) {
  return QFileDialog::getExistingDirectory(owner_, title, startFolder);
}

QStringList QtUiServices::chooseFiles(const QString& title, const QString& startFolder, const QStringList& nameFilters) {
  return QFileDialog::getOpenFileNames(owner_, title, startFolder, nameFilters.join(QStringLiteral(";;")));
}

#include "qt/QtAboutServices.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

bool QtAboutServices::startProgram(const QString& commandLine) {
  // A bare path may hold spaces; anything else is a command line with its program quoted.
  QStringList words = QFileInfo(commandLine).isFile() ? QStringList{commandLine} : QProcess::splitCommand(commandLine);
  if (words.isEmpty()) return false;
  const QString program = words.takeFirst();
  return QProcess::startDetached(program, words);
}

bool QtAboutServices::fileListed(const QString& path) {
  const QFileInfo file(path);
  return file.isFile() && !file.isHidden();
}

void QtAboutServices::showMessage(const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, window_);
  box.exec();
}

void QtAboutServices::openUrl(const QString& address) { QDesktopServices::openUrl(QUrl(address)); }

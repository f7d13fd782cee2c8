/*
 * Desktop implementations of the About dialog's services, each a thin call into Qt.
 */
#include "qt/QtAboutServices.h"

#include "platform/ProgramCall.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

bool QtAboutServices::startProgram(const QString& commandLine) {
  const std::optional<ProgramCall> call = resolveProgramCall(commandLine);
  // False when the command line resolves to no program or when the process fails to start.
  return call && QProcess::startDetached(call->program, call->arguments);
}

bool QtAboutServices::fileListed(const QString& path) {
  const QFileInfo file(path);
  // Folders and hidden files count as not listed.
  return file.isFile() && !file.isHidden();
}

void QtAboutServices::showMessage(const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, window_);
  box.exec();
}

void QtAboutServices::openUrl(const QString& address) { QDesktopServices::openUrl(QUrl(address)); }

#pragma once

#include "about/AboutServices.h"

#include <QPointer>
#include <QWidget>

// The About dialog's services on the desktop: detached processes, the file system, message
// boxes over the dialog, and the desktop's URL handler.
class QtAboutServices : public AboutServices {
 public:
  // The window messages are shown over; may be set after construction, once it exists.
  void setWindow(QWidget* window) { window_ = window; }

  bool startProgram(const QString& commandLine) override;
  bool fileListed(const QString& path) override;
  void showMessage(const QString& text, const QString& title) override;
  void openUrl(const QString& address) override;

 private:
  QPointer<QWidget> window_;
};

#pragma once

#include <QString>

// What the About dialog asks of the outside world. The Qt implementation lives in qt/; tests
// record the calls.
class AboutServices {
 public:
  virtual ~AboutServices() = default;
  // Starts a program in a normal window that takes the focus, without waiting for it. The text
  // is a program's path, or a command line whose program path is quoted when it holds spaces.
  // The program is started directly, never through a shell, and only from an absolute path of an
  // existing executable or a name found on PATH's absolute folders. False when the program could
  // not be started.
  virtual bool startProgram(const QString& commandLine) = 0;
  // Whether a directory listing of ordinary files finds path.
  virtual bool fileListed(const QString& path) = 0;
  // A message with only an OK button.
  virtual void showMessage(const QString& text, const QString& title) = 0;
  // Opens the address in the user's web browser; nothing is reported when that fails.
  virtual void openUrl(const QString& address) = 0;
};

/*
 * Holds the setup every fuzz target shares: one application object for the whole process, a
 * message handler that drops all but fatal messages, input writing that exits with status 2 when
 * it fails, and a check that aborts so the fuzzer keeps the input.
 */
#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

void dropAllButFatal(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) return;
  std::fprintf(stderr, "Qt fatal: %s\n", qPrintable(message));
  std::abort();
}

}  // namespace

void startQtAsTheBatchDoes() {
  // These are static because QCoreApplication keeps references to argc and argv for as long as it
  // lives, and here it lives as long as the process.
  static int argc = 1;
  static char name[] = "pixquilt-fuzz";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  qInstallMessageHandler(dropAllButFatal);
}

void writeInput(const QString& path, const std::uint8_t* data, std::size_t size) {
  QFile file(path);
  const bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                       file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size);
  if (written) return;
  std::fprintf(stderr, "cannot write the input to %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
  std::exit(2);
}

void fuzzCheck(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken promise: %s\n", promise);
  std::abort();
}

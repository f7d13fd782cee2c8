#include "tools/ProgramCommandLine.h"

#include "batch/BatchTexts.h"
#include "qt/WindowCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// Whether the parser knows the flag by name. A flag that wants a value fails to parse alone, but
// only an unknown one is named among the unknown options.
bool knows(QCommandLineParser& parser, const BatchFlag& flag) {
  parser.parse({QStringLiteral("pixquilt"), QStringLiteral("--") + flag.names.last()});
  return parser.unknownOptionNames().isEmpty();
}

}  // namespace

ProgramCommandLine programCommandLine() {
  QCommandLineParser window;
  describeWindowCommandLine(window);
  ProgramCommandLine line{QCoreApplication::applicationVersion(), window.applicationDescription(),
                          batch_texts::description(), helpAndVersionFlags() + batchFlags(), {}};
  // The window reads the same options by the same names; it has no table of its own to list.
  for (const BatchFlag& flag : line.batch)
    if (knows(window, flag)) line.window << flag;
  return line;
}

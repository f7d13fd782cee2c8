/*
 * Runs the program without a window. batchMain parses the arguments, then either prints help, the
 * version or a usage error, or runs the batch with an optional progress bar and returns its exit
 * status. batchNeedsFonts parses the same arguments beforehand, only to learn whether any page
 * will carry text.
 */
#include "batch/BatchMain.h"

#include "batch/BatchOptions.h"
#include "engine/options/OptionSchema.h"
#include "batch/BatchRun.h"
#include "batch/BatchTexts.h"
#include "batch/ProgressBar.h"
#include "platform/CurrentFolder.h"
#include "platform/SettingsStore.h"

#include <QThread>

#include <cstdio>
#include <optional>

#include <unistd.h>

namespace {

// Converts to the local 8-bit encoding and adds a line break only when the text lacks one, so each
// message ends on its own line.
void print(std::FILE* out, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), out);
  if (!text.endsWith(u'\n')) std::fputc('\n', out);
}

}  // namespace

bool batchNeedsFonts(const QStringList& arguments) {
  // Passes 1 as the thread count, because only the page options matter here.
  const BatchCommand command = parseBatchCommand(arguments, 1, currentFolder().value_or(QString()));
  if (command.kind != BatchCommand::Kind::Run) return false;
  QtSettingsStore settings;
  PageOptions page;
  loadOptions(settings, page);  // a value refused is said by the run itself
  settings.finish();
  // Lays the given values over the stored ones, in the same way the run does, so a caption given
  // on the command line counts as well as a stored one.
  for (const BatchOptions::OptionValue& given : command.options.pageOptions) given.row->take(page, given.text);
  return !page.design.caption.isEmpty() || !page.design.header.isEmpty() || !page.design.footer.isEmpty();
}

int batchMain(const QStringList& arguments) {
  const BatchCommand command = parseBatchCommand(arguments, QThread::idealThreadCount(), currentFolder().value_or(QString()));
  switch (command.kind) {
    case BatchCommand::Kind::Help:
    case BatchCommand::Kind::Version:
      print(stdout, command.text);
      return batch_exit::kOk;
    case BatchCommand::Kind::UsageError:
      print(stderr, QStringLiteral("pixquilt: %1\n%2").arg(command.text, batch_texts::tryHelp()));
      return batch_exit::kUsage;
    case BatchCommand::Kind::Run:
      break;
  }

  std::optional<ProgressBar> bar;
  // The bar is shown only when the run is not quiet and stderr is a terminal, so output redirected
  // to a file or pipe gets no bar.
  if (!command.options.quiet && isatty(fileno(stderr))) bar.emplace(stderr);
  QtSettingsStore stored;
  // Without a bar, the progress callback does nothing.
  const BatchOutcome outcome = runBatch(command.options, stored, [&bar](qsizetype done, qsizetype total) {
    if (bar) bar->show(done, total);
  });
  // Ends the bar before the problems are written to the same stream.
  if (bar) bar->finish();
  for (const QString& problem : outcome.problems) print(stderr, QStringLiteral("pixquilt: ") + problem);
  return outcome.exitStatus;
}

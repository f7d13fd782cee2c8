#pragma once

#include "engine/feeds/DropOptions.h"
#include "engine/options/OptionSchema.h"
#include "engine/sinks/PageFormat.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// What a run from the command line asks for. Every value that is not given keeps the user's
// stored setting for this run; nothing given here is ever stored.
struct BatchOptions {
  std::optional<QSize> pageSize;
  std::optional<QSize> cellSize;
  std::optional<QSize> grid;  // columns x rows
  std::optional<PageFormat> format;
  std::optional<int> quality;
  std::optional<QString> baseName;
  std::optional<int> digits;
  std::optional<int> firstPage;
  // The options of the option schema given, each a text its row takes, in the schema's order.
  struct OptionValue {
    const OptionRow* row = nullptr;
    QString text;
  };
  QList<OptionValue> pageOptions;
  // The paper and resolution of the page design.
  std::optional<QString> paper;  // a known name, "-landscape" allowed
  std::optional<int> dpi;
  QString outFolder;  // absolute; the current folder unless given
  bool overwrite = false;
  bool quiet = false;
  int threads = 1;
  QStringList inputs;  // absolute paths of the files and folders, in the order given
  std::optional<DropOptions::Order> order;
  bool reverse = false;    // given: the order back to front
  bool recursive = false;  // given: folders with all their sub-folders
  bool pageIndex = false;  // given: a JSON record beside each page
  std::optional<QString> watchFolder;  // absolute; placed from as files arrive, until a signal
};

// An option of the schema given for the run, by its settings key, and what was given for one.
void giveOption(BatchOptions& options, const char* key, const QString& text);
std::optional<QString> givenOption(const BatchOptions& options, const char* key);

// The command line read: a run, a request for help or the version (text to print), or a usage
// error (text says what is wrong).
struct BatchCommand {
  enum class Kind { Run, Help, Version, UsageError };
  Kind kind = Kind::Run;
  BatchOptions options;
  QString text;
};

// Whether the arguments (program name first) ask for a run without a window. Looked at before
// any application object exists, since a run without a window must not need a display.
bool asksForBatch(const QStringList& arguments);

// Reads the arguments (program name first). relativeTo is the folder relative paths start from;
// empty when the current folder cannot be found, and a relative path is then a usage error.
BatchCommand parseBatchCommand(const QStringList& arguments, int defaultThreads, const QString& relativeTo);

// The page size the run asks for: --size, or the paper at the resolution (300 dpi unless given).
std::optional<QSize> requestedPageSize(const BatchOptions& options);

// The exit statuses of a run.
namespace batch_exit {
constexpr int kOk = 0;
constexpr int kUnreadableFiles = 1;  // pages written, some files passed over
constexpr int kStopped = 2;          // a page could not be written; the run stopped there
constexpr int kWatchEnded = 3;       // the watched folder went away; the pages so far are saved
constexpr int kFilesWaiting = 4;     // the watch stopped with files arrived and not placed; the next start places them
constexpr int kUsage = 64;
}  // namespace batch_exit

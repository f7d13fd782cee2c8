// The settings file as a run without a window reads it: the option schema and the window's keys
// through QSettings into a batch setup. A file anyone may have edited by hand must give a setup
// that can run or a reason, and what the program stores of it must read back.
#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "settings/SettingsFile.h"

#include "batch/BatchOptions.h"
#include "batch/BatchSetup.h"
#include "engine/options/OptionSchema.h"
#include "engine/page/GridGeometry.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

void checkSetup(const BatchSetupRead& read) {
  if (!read.setup) {
    fuzzCheck(!read.problem.isEmpty() && read.exitStatus != 0, "a setup refused gives the reason and a failing status");
    return;
  }
  const BatchSetup& setup = *read.setup;
  fuzzCheck(!setup.page.isEmpty(), "a setup has a page");
  fuzzCheck(std::int64_t(setup.page.width()) * setup.page.height() <= grid_geometry::kCanvasPixelBudget,
            "a setup's page is within the pixel budget");
  fuzzCheck(setup.run.cellsPerPage >= 1 && setup.run.cellsPerPage <= 32767, "a setup's page has cells, at most 32767");
  fuzzCheck(setup.naming.digits >= 1 && setup.naming.digits <= 5, "a page number has 1 to 5 digits");
  fuzzCheck(setup.run.quality >= 0 && setup.run.quality <= 100, "the JPEG quality is 0 to 100");
}

// The options stored as the window stores them at its close, in a file of their own, and read
// back as the next start reads them.
PageOptions storedAndReadBack(const PageOptions& options, const QSet<QString>& keysStored, const QString& folder) {
  settingsFileIn(folder);
  QtSettingsStore written;
  storeOptions(options, written, keysStored);
  written.finish();
  QtSettingsStore read;
  PageOptions back;
  fuzzCheck(loadOptions(read, back).refused.isEmpty(), "every option the program stores it reads back");
  read.finish();
  return back;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  startQtAsTheBatchDoes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const QTemporaryDir root;
  static quint64 inputs = 0;
  const QString folder = root.filePath(QString::number(inputs++));
  writeInput(settingsFileIn(folder + QStringLiteral("/given")), data, size);
  QtSettingsStore given;
  checkSetup(readBatchSetup(given, BatchOptions{}));
  PageOptions options;
  const LoadedOptions loaded = loadOptions(given, options);
  given.finish();
  // A value may lose what its option does not keep (a colour's alpha) once; after that, storing
  // and reading must change nothing.
  const PageOptions once = storedAndReadBack(options, loaded.stored, folder + QStringLiteral("/once"));
  const PageOptions twice = storedAndReadBack(once, loaded.stored, folder + QStringLiteral("/twice"));
  for (const OptionRow& row : optionSchema())
    fuzzCheck(row.text(once) == row.text(twice), "an option stored and read back is the option stored");
  QDir(folder).removeRecursively();
  return 0;
}

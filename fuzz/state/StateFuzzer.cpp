// The files a start reads back from the one before: the kept page and a watch's journal. Each is
// taken whole or refused with a reason, and what was taken, written again, is read back the same.
#include "FuzzSupport.h"
#include "FuzzTarget.h"
#include "state/WatchedFolder.h"

#include "engine/watch/WatchJournal.h"
#include "engine/run/PageState.h"

#include <QSet>
#include <QTemporaryDir>

namespace {

void checkState(const PageState& state) {
  fuzzCheck(state.page >= 1 && !state.grid.isEmpty() && !state.cell.isEmpty(), "a kept page has a number, a grid and cells");
  fuzzCheck(state.cells.size() <= state.filled, "a kept page lists no more cells than are filled");
  QSet<int> listed;
  for (const PlacedCell& cell : state.cells) {
    fuzzCheck(cell.index >= 0 && cell.index < state.filled, "a listed cell is one of the filled");
    fuzzCheck(!listed.contains(cell.index), "a cell is listed once");
    fuzzCheck(!cell.frame.spread() || (cell.frame.index >= 0 && cell.frame.index < cell.frame.count),
              "a video's frame is one of those it is spread over");
    listed.insert(cell.index);
  }
}

// Written as the window writes it, read as the next start reads it.
PageStateRead writtenAndReadBack(const PageState& state, const QString& path) {
  fuzzCheck(writePageState(path, state).isEmpty(), "a kept page read can be written");
  const PageStateRead read = readPageState(path);
  fuzzCheck(read.state.has_value(), "a kept page written reads back");
  return read;
}

void checkPageState(const QString& path, const QString& again) {
  const PageStateRead read = readPageState(path);
  fuzzCheck(read.state.has_value() != !read.problem.isEmpty(), "a kept page file gives a state or a reason, not both");
  if (!read.state) return;
  checkState(*read.state);
  // A text JSON holds and a file name cannot (a lone surrogate) may change once.
  const PageStateRead once = writtenAndReadBack(*read.state, again);
  fuzzCheck(writtenAndReadBack(*once.state, again).state == once.state, "a kept page written and read back is the page");
}

void checkJournal(const QString& path, const QString& again) {
  const std::optional<QSet<QString>> names = WatchJournal::read(path, kWatchedFolder);
  if (!names) return;
  {
    WatchJournal journal;
    fuzzCheck(journal.open(again, kWatchedFolder, true).isEmpty(), "a journal can be started");
    for (const QString& name : *names) journal.record(name);
  }
  fuzzCheck(WatchJournal::read(again, kWatchedFolder) == names, "a journal's names recorded again read back the same");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  startQtAsTheBatchDoes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("input"));
  writeInput(path, data, size);
  checkPageState(path, folder.filePath(QStringLiteral("page-again.json")));
  checkJournal(path, folder.filePath(QStringLiteral("journal-again")));
  return 0;
}

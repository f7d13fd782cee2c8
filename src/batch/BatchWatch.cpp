#include "batch/BatchWatch.h"

#include "batch/BatchOptions.h"
#include "batch/BatchTexts.h"
#include "platform/StopSignals.h"
#include "engine/feeds/FeedTexts.h"
#include "engine/run/PageRun.h"
#include "engine/run/PageState.h"
#include "engine/sinks/PageOutput.h"
#include "platform/ImageLoader.h"

#include <QDir>
#include <QEventLoop>

#include <optional>
#include <QFileInfo>

#include <cstdio>

namespace {

// Hidden beside the pages, named after their base name, so runs into one folder under other
// names keep apart.
QString besideThePages(const BatchOptions& options, const PageOutput& output, const char* suffix) {
  return QDir(options.outFolder).filePath(u'.' + output.files().naming().baseName + QLatin1String(suffix));
}

void print(const QString& text) { std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData()); }

}  // namespace

BatchWatch::BatchWatch(PageRun& run, PageOutput& output, const BatchOptions& options, bool placeExisting, QSize grid,
                       QSize cell)
    : run_(run), output_(output), options_(options), placeExisting_(placeExisting), grid_(grid), cell_(cell), folder_(*options.watchFolder),
      statePath_(besideThePages(options, output, ".watch-page.json")),
      journalPath_(besideThePages(options, output, ".watch-journal")) {}

QString BatchWatch::relativeName(const QString& path) const { return QDir(folder_).relativeFilePath(path); }

void BatchWatch::resume(QStringList& notes) {
  const WatchJournal::Start start = journal_.start(journalPath_, folder_, placeExisting_);
  known_ = start.known;
  leftAlone_ = start.leftAlone;
  if (start.carriedOn) {
    const PageStateRead kept = readPageState(statePath_);
    if (!kept.problem.isEmpty()) notes << batch_texts::keptPageRefused(statePath_, kept.problem);
    // Kept on another grid, the cells would land elsewhere: the page is left as it was saved.
    if (kept.state && kept.state->grid == grid_ && kept.state->cell == cell_) {
      for (const QString& missing : run_.resume(*kept.state)) notes << batch_texts::keptFileGone(missing);
      for (const PlacedCell& cell : kept.state->cells) known_->insert(relativeName(cell.path));
    }
    if (kept.state && !kept.state->lastFile.isEmpty()) known_->insert(relativeName(kept.state->lastFile));
  }
  dealtWith_ = *known_;
}

// The page is kept, naming the file just dealt with, before the name goes into the journal: a
// stop between the two leaves a name the journal lacks but the kept page has, and the next start
// knows it from there; never a name recorded for a file that no page shows.
void BatchWatch::fileDone(const QString& path) {
  PageState state = run_.state(grid_, cell_);
  state.lastFile = path;
  writePageState(statePath_, state);
  const QString name = relativeName(path);
  journal_.record(name);
  dealtWith_.insert(name);
}

// Every picture in the folder that arrived and was not dealt with, queued or not seen yet when
// the watch stopped: the next start places them.
qsizetype BatchWatch::stillWaiting() const {
  qsizetype count = 0;
  for (const QString& name : QDir(folder_).entryList(QDir::Files | QDir::Hidden))
    if (hasPictureSuffix(name) && !dealtWith_.contains(name) && !beingWritten_.contains(name)) ++count;
  return count;
}

QString BatchWatch::watchUntilStopped() {
  QEventLoop loop;
  bool stopAsked = false, placing = false;
  const auto stop = [&] {
    stopAsked = true;
    // Files still being written have not arrived: they are not among those said to wait.
    beingWritten_ = feed_.beingWritten();
    feed_.stop();
    if (!placing) loop.quit();
  };
  feed_.onFolderGone = [&] {
    folderGone_ = true;
    stop();
  };
  std::optional<StopSignals> stopSignals;
  // A signal is taken between two files: a long queue is not placed to its end first.
  feed_.onWaiting = [&] {
    if (placing) return;
    placing = true;
    while (feed_.waiting() && !stopAsked) {
      if (run_.place({feed_.takeNext()}, PageRun::Feed::Watch) != PageRun::Ended::AllPlaced) stopAsked = true;
      if (stopSignals) stopSignals->takePending();
    }
    placing = false;
    if (stopAsked) loop.quit();
  };
  PageFiles& files = output_.files();
  const auto written = files.onWritten;
  files.onWritten = [&](const QString& path) {
    feed_.written(path);
    if (QFileInfo(path).absolutePath() == QDir(folder_).absolutePath()) journal_.record(relativeName(path));
    if (written) written(path);
  };
  run_.onFileDone = [this](const QString& path) { fileDone(path); };
  stopSignals.emplace(stop);
  if (const QString reason = feed_.start(folder_, known_); !reason.isEmpty()) {
    files.onWritten = written;
    run_.onFileDone = nullptr;
    return feed_texts::cannotWatch(folder_, reason);
  }
  if (!options_.quiet) print(batch_texts::watchingUntilSignal(folder_));
  if (!options_.quiet && leftAlone_ > 0) print(batch_texts::leftAlone(leftAlone_));
  if (feed_.waiting()) feed_.onWaiting();
  if (!stopAsked) loop.exec();
  waiting_ = stillWaiting();
  files.onWritten = written;
  run_.onFileDone = nullptr;
  return {};
}

void BatchWatch::keepPage() {
  PageState state = run_.state(grid_, cell_);
  if (output_.sink().gathers()) {
    // Its pages went into a file that is closed now: the next start begins the next page.
    state.page = std::int16_t(std::min(state.page + 1, 32767));
    state.filled = 0;
    state.cells.clear();
  }
  // The names of the files dealt with are in the journal already.
  state.lastFile.clear();
  writePageState(statePath_, state);
}

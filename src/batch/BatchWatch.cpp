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
  known_ = WatchJournal::read(journalPath_, folder_);
  if (known_) {
    const PageStateRead kept = readPageState(statePath_);
    if (!kept.problem.isEmpty()) notes << batch_texts::keptPageRefused(statePath_, kept.problem);
    // Kept on another grid, the cells would land elsewhere: the page is left as it was saved.
    if (kept.state && kept.state->grid == grid_ && kept.state->cell == cell_) {
      for (const QString& missing : run_.resume(*kept.state)) notes << batch_texts::keptFileGone(missing);
      for (const PlacedCell& cell : kept.state->cells) known_->insert(relativeName(cell.path));
    }
    journal_.open(journalPath_, folder_, false);
    return;
  }
  // The first start of this watch: what is there now is either placed first or left alone for good.
  journal_.open(journalPath_, folder_, true);
  known_ = QSet<QString>();
  if (placeExisting_) return;
  for (const QString& name : QDir(folder_).entryList(QDir::Files | QDir::Hidden)) {
    if (!hasPictureSuffix(name)) continue;
    known_->insert(name);
    journal_.record(name);
    ++leftAlone_;
  }
}

// The page is kept before the name is recorded: a stop between the two leaves a file on the kept
// page that the journal does not name, which the next start then knows from the page, never a
// file recorded as dealt with that no page shows.
void BatchWatch::fileDone(const QString& path) {
  writePageState(statePath_, run_.state(grid_, cell_));
  journal_.record(relativeName(path));
}

QString BatchWatch::watchUntilStopped() {
  QEventLoop loop;
  bool stopAsked = false, placing = false;
  const auto stop = [&] {
    stopAsked = true;
    feed_.stop();
    if (!placing) loop.quit();
  };
  feed_.onFolderGone = [&] {
    folderGone_ = true;
    stop();
  };
  feed_.onWaiting = [&] {
    if (placing) return;
    placing = true;
    while (feed_.waiting() && !stopAsked)
      if (run_.place({feed_.takeNext()}) != PageRun::Ended::AllPlaced) stopAsked = true;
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
  const StopSignals stopSignals(stop);
  if (const QString reason = feed_.start(folder_, known_); !reason.isEmpty()) {
    files.onWritten = written;
    run_.onFileDone = nullptr;
    return feed_texts::cannotWatch(folder_, reason);
  }
  if (!options_.quiet) print(batch_texts::watchingUntilSignal(folder_));
  if (!options_.quiet && leftAlone_ > 0) print(batch_texts::leftAlone(leftAlone_));
  if (feed_.waiting()) feed_.onWaiting();
  if (!stopAsked) loop.exec();
  waiting_ = feed_.unfinished();
  files.onWritten = written;
  run_.onFileDone = nullptr;
  return {};
}

void BatchWatch::keepPage(const QString& partialFile) {
  PageState state = run_.state(grid_, cell_);
  if (output_.sink().gathers()) {
    // Its pages went into a file that is closed now: the next start begins the next page.
    state.page = std::int16_t(std::min(state.page + 1, 32767));
    state.filled = 0;
    state.cells.clear();
  } else {
    state.partialFile = partialFile;
  }
  writePageState(statePath_, state);
}

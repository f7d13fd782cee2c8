#include "batch/BatchWatch.h"

#include "batch/BatchOptions.h"
#include "batch/BatchTexts.h"
#include "engine/feeds/FeedTexts.h"
#include "engine/run/PageRun.h"
#include "engine/run/PageState.h"
#include "engine/sinks/LeftOverNotes.h"
#include "engine/sinks/PageOutput.h"
#include "platform/StopSignals.h"

#include <QDir>
#include <QEventLoop>

#include <cstdio>
#include <optional>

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
    : run_(run), output_(output), options_(options), grid_(grid), cell_(cell),
      statePath_(besideThePages(options, output, ".watch-page.json")),
      session_(*this, {*options.watchFolder, statePath_, besideThePages(options, output, ".watch-journal"), placeExisting, true, {}}) {}

QString BatchWatch::resume(QStringList& notes) {
  // Taken up first: a kept page found full is saved at once, after them.
  const LeftOverPages leftOver = output_.takeUpLeftOver(LeftOver::CarryOn);
  notes << leftOverNotes(leftOver);
  const int lastCarriedOn = leftOver.carriedOn.isEmpty() ? 0 : leftOver.carriedOn.last();
  const PageStateRead kept = readPageState(statePath_);
  if (!kept.problem.isEmpty()) notes << batch_texts::keptPageRefused(statePath_, kept.problem);
  // Kept on another grid, the cells would land elsewhere: the page is left as it was saved. A page
  // that was saved among the PDF's pages just before a stop left it kept is done with.
  if (kept.state && kept.state->grid == grid_ && kept.state->cell == cell_ && kept.state->page > lastCarriedOn)
    for (const QString& missing : run_.resume(*kept.state)) notes << batch_texts::keptFileGone(missing);
  if (run_.pageNumber() <= lastCarriedOn)
    run_.carryOnFrom(std::int16_t(std::min(lastCarriedOn + 1, 32767)), run_.cellCount(), run_.cellsPerPage());
  return session_.open(leftOver.carriedOnFiles);
}

WatchedPage::Placed BatchWatch::place(const QString& path) {
  switch (run_.place(QStringList{path}, PageRun::Feed::Watch)) {
    case PageRun::Ended::AllPlaced:
      return Placed::Done;
    case PageRun::Ended::LastPage:
      session_.stop();
      return Placed::Done;
    case PageRun::Ended::Cancelled:
      return Placed::Interrupted;
    case PageRun::Ended::PageNotWritten:
      break;
  }
  return Placed::PageStuck;
}

PageState BatchWatch::state() const { return run_.state(grid_, cell_); }

QString BatchWatch::watchUntilStopped() {
  QEventLoop loop;
  session_.onEnded = [&loop] { loop.quit(); };
  std::optional<StopSignals> stopSignals;
  // A signal is taken between two files: a long queue is not placed to its end first.
  session_.betweenFiles = [&stopSignals] {
    if (stopSignals) stopSignals->takePending();
  };
  PageFiles& files = output_.files();
  const auto written = files.onWritten;
  files.onWritten = [&](const QString& path) {
    session_.pageWritten(path);
    if (written) written(path);
  };
  stopSignals.emplace([this] { session_.stop(); });
  const QString reason = session_.watch();
  if (reason.isEmpty()) {
    if (!options_.quiet) print(batch_texts::watchingUntilSignal(session_.folder()));
    if (!options_.quiet && session_.leftAlone() > 0) print(batch_texts::leftAlone(session_.leftAlone()));
    loop.exec();
    waiting_ = session_.stillWaiting();
  }
  files.onWritten = written;
  session_.onEnded = nullptr;
  session_.betweenFiles = nullptr;
  return reason;
}

QString BatchWatch::keepPage(bool partialPageSaved) {
  PageState state = run_.state(grid_, cell_);
  if (output_.sink().gathers() && partialPageSaved && state.filled > 0) {
    // Its pages went into a file that is closed now: the next start begins the next page.
    state.page = std::int16_t(std::min(state.page + 1, 32767));
    state.filled = 0;
    state.cells.clear();
  }
  // The names of the files dealt with are in the journal already.
  state.lastFile.clear();
  if (const QString problem = writePageState(statePath_, state); !problem.isEmpty())
    return feed_texts::notWritten(statePath_, problem);
  return {};
}

#include "batch/BatchWatch.h"

#include "batch/BatchTexts.h"
#include "engine/feeds/FeedTexts.h"
#include "batch/StopSignals.h"
#include "engine/feeds/WatchFeed.h"
#include "engine/run/PageRun.h"
#include "engine/sinks/PageFiles.h"

#include <QEventLoop>

#include <cstdio>

BatchWatchEnd watchUntilStopped(PageRun& run, PageFiles& files, const QString& folder, bool quiet) {
  WatchFeed feed;
  QEventLoop loop;
  BatchWatchEnd end;
  bool stopAsked = false, placing = false;
  const auto stop = [&] {
    stopAsked = true;
    feed.stop();
    if (!placing) loop.quit();
  };
  feed.onFolderGone = [&] {
    end.folderGone = true;
    stop();
  };
  feed.onWaiting = [&] {
    if (placing) return;
    placing = true;
    while (feed.waiting() && !stopAsked)
      if (run.place({feed.takeNext()}) != PageRun::Ended::AllPlaced) stopAsked = true;
    placing = false;
    if (stopAsked) loop.quit();
  };
  const auto written = files.onWritten;
  files.onWritten = [&](const QString& path) {
    feed.written(path);
    if (written) written(path);
  };
  const StopSignals stopSignals(stop);
  if (const QString reason = feed.start(folder); !reason.isEmpty()) {
    files.onWritten = written;
    return {feed_texts::cannotWatch(folder, reason), false};
  }
  if (!quiet) std::fprintf(stderr, "%s\n", batch_texts::watchingUntilSignal(folder).toLocal8Bit().constData());
  loop.exec();
  files.onWritten = written;
  if (end.folderGone) end.problem = feed_texts::folderGone(folder);
  return end;
}

#include "batch/BatchWatch.h"

#include "app/Form1.h"
#include "app/LiveFolderTexts.h"
#include "batch/BatchTexts.h"
#include "batch/StopSignals.h"
#include "compose/LiveFolder.h"

#include <QEventLoop>

#include <cstdio>

BatchWatchEnd watchUntilStopped(Form1& form, const QString& folder, bool quiet) {
  LiveFolder live(form);
  QEventLoop loop;
  BatchWatchEnd end;
  live.onEnded = [&](bool folderGone) {
    end.folderGone = folderGone;
    loop.quit();
  };
  const StopSignals stopSignals([&live] { live.stop(); });
  if (!live.start(folder)) return {form.StatusBar1.panelText(1), false};
  if (!quiet) std::fprintf(stderr, "%s\n", batch_texts::watchingUntilSignal(folder).toLocal8Bit().constData());
  loop.exec();
  if (end.folderGone) end.problem = live_texts::folderGone(folder);
  return end;
}

#include "batch/BatchRun.h"

#include "batch/BatchOptions.h"
#include "batch/BatchQuestions.h"
#include "batch/BatchSetup.h"
#include "batch/BatchTexts.h"
#include "batch/BatchWatch.h"
#include "batch/SessionSettingsStore.h"
#include "engine/compose/FittedPicture.h"
#include "engine/compose/PageComposer.h"
#include "engine/compose/PrefetchingPictureSource.h"
#include "engine/feeds/DropOrder.h"
#include "engine/feeds/FeedTexts.h"
#include "engine/options/OptionTexts.h"
#include "engine/page/GridTexts.h"
#include "engine/run/CancelToken.h"
#include "engine/sinks/LeftOverNotes.h"
#include "engine/sinks/PageOutput.h"
#include "platform/MemoryPages.h"
#include "platform/PictureBox.h"
#include "platform/StopSignals.h"
#include "platform/VbColor.h"

#include <memory>
#include <optional>

namespace {

// One thread decodes on the placing thread itself, so the run uses the one core it was given.
std::unique_ptr<PictureSource> pictureSourceFor(int threads) {
  if (threads <= 1) return std::make_unique<FittedPictureSource>();
  return std::make_unique<PrefetchingPictureSource>(threads);
}

// The boxes every picture passes through on its way to the page, as the window has them.
struct PageBoxes {
  PictureBox canvas{QStringLiteral("PicThumDest"), rgbFromVbColor(vb_colors::Black)};
  PictureBox origin{QStringLiteral("PicOrigin"), kFittingBackground, /*autoSize=*/true};
  PictureBox scratch{QStringLiteral("PicThumSrc"), rgbFromVbColor(vb_colors::Black)};
};

}  // namespace

BatchOutcome runBatch(const BatchOptions& options, SettingsStore& storedSettings,
                      const BatchPictureSource::Progress& progress) {
  // A watch ends on a signal as its user expects from its very first moment on.
  if (options.watchFolder) StopSignals::holdUntilTaken();
  SessionSettingsStore settings(storedSettings);
  const BatchSetupRead read = readBatchSetup(settings, options);
  settings.finish();
  if (!read.setup) return {read.exitStatus, {read.problem}};
  const BatchSetup& setup = *read.setup;

  // A large canvas holds only the rows still being drawn: the background of a row is written when
  // a picture is drawn into it or it is read, and rows already encoded go back to the system.
  PageBoxes boxes;
  boxes.canvas.setBackground(setup.options.design.background.rgb());
  boxes.canvas.deferBackground();
  boxes.canvas.move(0, 0, setup.page.width(), setup.page.height());
  boxes.canvas.clearPicture();
  if (!setup.page.isEmpty() && boxes.canvas.pixelSize().isEmpty())
    return {batch_exit::kStopped, {grid_texts::canvasOutOfMemory(setup.page.width(), setup.page.height())}};

  const std::unique_ptr<PictureSource> decoder = pictureSourceFor(options.threads);
  BatchPictureSource pictures(*decoder, progress);
  PageComposer composer(boxes.canvas, boxes.origin, boxes.scratch, pictures);
  composer.lay(setup.frame, setup.options.design);
  CancelToken cancel;
  BatchQuestions questions(cancel);
  PageOutput output(questions);
  output.files().naming() = setup.naming;
  output.choose(setup.sink);
  PageRun run(composer, output, questions, cancel, setup.run);
  QStringList notes;
  // A drop writes what a run killed before its end left gathered; a watch carries on with it.
  if (!options.watchFolder) notes << leftOverNotes(output.takeUpLeftOver(LeftOver::WriteNow));
  std::optional<BatchWatch> watch;
  if (options.watchFolder) {
    watch.emplace(run, output, options, setup.options.drop.placeExisting, QSize(setup.frame.columns, setup.frame.rows),
                  setup.frame.plainCell);
    if (const QString problem = watch->resume(notes); !problem.isEmpty())
      return {batch_exit::kStopped, notes << problem};
  }

  if (!options.inputs.isEmpty()) run.place(filesOfDrop(options.inputs, setup.options.drop));
  handBackFreeMemory();
  if (watch && questions.errors().isEmpty()) {
    if (const QString problem = watch->watchUntilStopped(); !problem.isEmpty()) {
      run.end();
      return {batch_exit::kUsage, {problem}};
    }
  }
  const bool watchFailed = watch && !watch->failure().isEmpty();
  if (watchFailed) notes << watch->failure();
  // The partly filled last page is a page like the others here: no one would say No to it.
  const bool partialPageSaved =
      questions.errors().isEmpty() && !watchFailed && run.savePartialPage() == SaveOutcome::Written;
  // A PDF holds the pages placed before a failure too.
  run.end();
  if (watch)
    if (const QString problem = watch->keepPage(partialPageSaved); !problem.isEmpty()) notes << problem;

  BatchOutcome outcome;
  if (!setup.refusedSettings.isEmpty())
    outcome.problems << option_texts::storedValuesRefused(setup.refusedSettings.join(QStringLiteral(", ")));
  outcome.problems << notes;
  for (const BatchPictureSource::Unreadable& file : pictures.unreadable())
    outcome.problems << batch_texts::couldNotRead(file.path, file.reason);
  if (!pictures.unreadable().isEmpty())
    outcome.problems << batch_texts::unreadableCount(pictures.unreadable().size());
  // Placed, but perhaps grey below the point where the data ended: the user should look at them.
  for (const BatchPictureSource::Unreadable& file : pictures.readInPart())
    outcome.problems << batch_texts::placedInPart(file.path, file.reason);
  outcome.problems << questions.errors();
  const bool folderGone = watch && watch->folderGone();
  if (folderGone) outcome.problems << feed_texts::folderGone(*options.watchFolder);
  const qsizetype waiting = watch ? watch->waiting() : 0;
  if (waiting > 0) outcome.problems << batch_texts::filesWaiting(waiting);
  if (!questions.errors().isEmpty() || watchFailed)
    outcome.exitStatus = batch_exit::kStopped;
  else if (folderGone)
    outcome.exitStatus = batch_exit::kWatchEnded;
  else if (waiting > 0)
    outcome.exitStatus = batch_exit::kFilesWaiting;
  else if (!pictures.unreadable().isEmpty() || !pictures.readInPart().isEmpty())
    outcome.exitStatus = batch_exit::kUnreadableFiles;
  return outcome;
}

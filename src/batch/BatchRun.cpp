#include "batch/BatchRun.h"

#include "app/Form1.h"
#include "batch/BatchOptions.h"
#include "batch/BatchOverrides.h"
#include "batch/BatchTexts.h"
#include "batch/BatchUiServices.h"
#include "batch/BatchWatch.h"
#include "batch/SessionSettingsStore.h"
#include "compose/FittedPicture.h"
#include "compose/PrefetchingPictureSource.h"

#include <memory>

namespace {

// One thread decodes on the placing thread itself, so the run uses the one core it was given.
std::unique_ptr<PictureSource> pictureSourceFor(int threads) {
  if (threads <= 1) return std::make_unique<FittedPictureSource>();
  return std::make_unique<PrefetchingPictureSource>(threads);
}

}  // namespace

BatchOutcome runBatch(const BatchOptions& options, SettingsStore& storedSettings,
                      const BatchPictureSource::Progress& progress) {
  SessionSettingsStore settings(storedSettings);
  const std::unique_ptr<PictureSource> decoder = pictureSourceFor(options.threads);
  BatchPictureSource pictures(*decoder, progress);
  Form1* running = nullptr;
  BatchUiServices ui([&running] {
    if (running) running->btnCancel_Click();
  });
  Form1 form(ui, settings, pictures, Form1::SaveFolder::StaysInTextFolder);
  running = &form;

  form.encodeJpegPagesAsTheyFill();
  presetBatchGrid(settings, options);
  form.Form_Load();
  if (const QString problem = applyBatchOptions(form, options); !problem.isEmpty())
    return {batch_exit::kUsage, {problem}};
  form.keepPdfOpenAfterDrop();
  if (!options.inputs.isEmpty()) form.Image2_OLEDragDrop(options.inputs, true);
  BatchWatchEnd watched;
  if (options.watchFolder && ui.errors().isEmpty()) {
    watched = watchUntilStopped(form, *options.watchFolder, options.quiet);
    if (!watched.problem.isEmpty() && !watched.folderGone) {
      form.finishPdf();
      return {batch_exit::kUsage, {watched.problem}};
    }
  }
  // The partly filled last page is a page like the others here: no one would say No to it.
  if (ui.errors().isEmpty() && form.cellCount() != 0) form.saveInAutoSaveFormat();
  // A PDF holds the pages placed before a failure too.
  form.finishPdf();

  BatchOutcome outcome;
  for (const BatchPictureSource::Unreadable& file : pictures.unreadable())
    outcome.problems << batch_texts::couldNotRead(file.path, file.reason);
  if (!pictures.unreadable().isEmpty())
    outcome.problems << batch_texts::unreadableCount(pictures.unreadable().size());
  // Placed, but perhaps grey below the point where the data ended: the user should look at them.
  for (const BatchPictureSource::Unreadable& file : pictures.readInPart())
    outcome.problems << batch_texts::placedInPart(file.path, file.reason);
  outcome.problems << ui.errors();
  if (watched.folderGone) outcome.problems << watched.problem;
  if (!ui.errors().isEmpty())
    outcome.exitStatus = batch_exit::kStopped;
  else if (watched.folderGone)
    outcome.exitStatus = batch_exit::kWatchEnded;
  else if (!pictures.unreadable().isEmpty() || !pictures.readInPart().isEmpty())
    outcome.exitStatus = batch_exit::kUnreadableFiles;
  return outcome;
}

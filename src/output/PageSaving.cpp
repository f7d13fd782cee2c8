#include "app/Form1.h"
#include "app/WindowTexts.h"
#include "output/JpegSave.h"
#include "output/PageSaveSteps.h"
#include "output/SaveTarget.h"
#include "platform/ImageWriter.h"
#include "platform/NumberText.h"
#include "platform/StreamedJpegPage.h"
#include "platform/UiServices.h"

// The steps every page format shares: refuse a name that would land outside the folder, ask
// before replacing what is there (a folder or a symbolic link of that name counts), write, and
// report. A declined overwrite runs `declined`. A failed write is shown with its reason and
// leaves the status text alone, and the caller learns that nothing was written.
Form1::SaveOutcome saveFile(Form1& form, UiServices& ui, const QString& path, const PageWriter& write,
                            const std::function<void()>& declined) {
  const auto fail = [&](const QString& reason) {
    ui.showMessage(window_texts::pageNotSaved(path, reason), window_texts::saveTitle());
    return Form1::SaveOutcome::Failed;
  };
  if (const QString problem = saveTargetProblem(form.textFileName.text(), path); !problem.isEmpty()) return fail(problem);
  const bool exists = somethingAt(path);
  if (exists && form.chkOverWrite.value() == 0 &&
      !ui.askYesNo(Question::ReplaceFile, window_texts::replaceFileQuestion(path), window_texts::saveTitle())) {
    declined();
    return Form1::SaveOutcome::OverwriteDeclined;
  }
  const QString failure = write(path);
  if (!failure.isEmpty()) return fail(failure);
  if (const QString indexFailure = form.pageWritten(path); !indexFailure.isEmpty()) return fail(indexFailure);
  form.StatusBar1.setPanelText(1, window_texts::saving(path));
  return Form1::SaveOutcome::Written;
}

// The page on the canvas under its page number; a declined overwrite discards the page by
// applying the settings.
Form1::SaveOutcome savePage(Form1& form, UiServices& ui, const QString& extension, const PageWriter& write) {
  // The page field's change handler keeps it a positive number; 1 is what it makes of anything else.
  const std::int16_t page = number_text::readInt16(form.textPage.text()).value_or(1);
  return saveFile(form, ui, form.MakeSaveName(page) + extension, write, [&form] { form.btnSet_Click(); });
}

Form1::SaveOutcome Form1::btnBMP_Click() {
  return savePage(*this, ui_, QStringLiteral(".bmp"), [this](const QString& path) {
    return writeBmp(PicThumDest.image(), path, pageDesign().dpi).error;
  });
}

void Form1::encodeJpegPagesAsTheyFill() {
  streamedPage_ = std::make_unique<StreamedJpegPage>();
  PicThumDest.deferBackground();
}

// Cells fill row by row, so the rows above the next cell's are final.
void Form1::encodeFinishedRows() {
  if (!streamedPage_ || autoSaveFormat() != PageFormat::Jpeg) return;
  const int finished = CellCount < CellsPerPage ? CellTop(std::int16_t(CellCount)) : PicThumDest.pixelSize().height();
  streamedPage_->encodeRows(PicThumDest, finished, Slider1.value(), pageDesign().dpi);
}

Form1::SaveOutcome Form1::btnJPG_Click() {
  return savePage(*this, ui_, QStringLiteral(".jpg"), [this](const QString& path) {
    if (const auto streamed = streamedPage_ ? streamedPage_->finish(PicThumDest) : std::nullopt)
      return streamed->error.isEmpty() ? writeFileBytes(streamed->bytes, path).error : streamed->error;
    const PictureBox& dc = PicThumDest;
    const auto width = number_text::toInt32(dc.scaleWidth()).value_or(0);
    const auto height = number_text::toInt32(dc.scaleHeight()).value_or(0);
    const std::int32_t quality = Slider1.value();
    QString reason;
    return DCSavetoJPEG(dc, width, height, path, quality, 0, &reason, pageDesign().dpi) == 0 ? QString() : reason;
  });
}

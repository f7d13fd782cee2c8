#include "window/Form1.h"

#include "window/GetOptionIndex.h"
#include "engine/sinks/LeftOverNotes.h"
#include "platform/NumberText.h"

PageFormat Form1::autoSaveFormat() const {
  if (formatBeyondOptions_) return *formatBeyondOptions_;
  return formatOfOptionButton(optSaveMode[0].value() ? 0 : 1);
}

void Form1::chooseAutoSaveFormat(PageFormat format) {
  if (const std::optional<int> button = optionButtonOf(format)) {
    optSaveMode_Click(*button);
    return;
  }
  formatBeyondOptions_ = format;
  emit events.autoSaveFormatChanged();
}

void Form1::optSaveMode_Click(int index) {
  formatBeyondOptions_.reset();
  optSaveMode.select(index);
  emit events.autoSaveFormatChanged();
}

// JPG and BMP are what their buttons save; the other formats go through the automatic saves'
// sink, where a PDF gathers its pages until the drop or the watch ends.
Form1::SaveOutcome Form1::saveInAutoSaveFormat() {
  const PageFormat format = autoSaveFormat();
  if (format == PageFormat::Jpeg) return btnJPG_Click();
  if (format == PageFormat::Bmp) return btnBMP_Click();
  output_.files().naming() = pageNaming();
  output_.choose({format, false, dropOptions_.pageIndex});
  const SaveOutcome outcome = output_.page(fullPage()).outcome;
  if (outcome == SaveOutcome::OverwriteDeclined) btnSet_Click();
  return outcome;
}

Form1::LeftOverTaken Form1::takeUpLeftOverPages(LeftOver mode) {
  output_.files().naming() = pageNaming();
  output_.choose({autoSaveFormat(), false, dropOptions_.pageIndex});
  const LeftOverPages pages = output_.takeUpLeftOver(mode);
  if (!pages.carriedOn.isEmpty() && number_text::readInt16(textPage.text()).value_or(1) <= pages.carriedOn.last()) {
    // Kept when the page it became was saved just before the stop: done with.
    if (CellCount > 0) BtnAllReset_Click();
    textPage.setText(number_text::formatDecimal(std::int16_t(std::min(pages.carriedOn.last() + 1, 32767))));
  }
  return {leftOverNotes(pages), pages.carriedOnFiles};
}

Form1::SaveOutcome Form1::finishPdf() {
  output_.files().naming() = pageNaming();
  return output_.end().outcome;
}

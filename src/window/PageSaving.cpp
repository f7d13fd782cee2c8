#include "window/Form1.h"

#include "engine/sinks/PageSink.h"
#include "platform/NumberText.h"
#include "window/WindowTexts.h"

PageNaming Form1::pageNaming() const {
  // The digit field's change handler keeps it 1..5; 1 is what it makes of anything else.
  return {textFolder.text(), textFileName.text(), number_text::readInt32(textKetasu.text()).value_or(1),
          chkOverWrite.value() != 0};
}

// The page field's change handler keeps it a positive number; 1 is what it makes of anything else.
FullPage Form1::fullPage() const {
  return {PicThumDest, number_text::readInt16(textPage.text()).value_or(1), filledCells(), Slider1.value(), pageDesign_.dpi,
          pageDesign_.paper, pageDesign_.title};
}

QString Form1::MakeSaveName(const std::int16_t& page) const { return pageNaming().pageName(page); }

void Form1::pageFileWritten(const QString& path) {
  StatusBar1.setPanelText(1, window_texts::saving(path));
  emit events.pageWritten(path);
}

// The page on the canvas as a file of its own, whatever the automatic format; a declined
// overwrite discards the page by applying the settings.
Form1::SaveOutcome Form1::saveWithSink(PageFormat format) {
  output_.files().naming() = pageNaming();
  const std::unique_ptr<PageSink> sink = makePageSink({format, false, dropOptions_.pageIndex});
  const SaveOutcome outcome = sink->page(fullPage(), output_.files()).outcome;
  if (outcome == SaveOutcome::OverwriteDeclined) btnSet_Click();
  return outcome;
}

Form1::SaveOutcome Form1::btnBMP_Click() { return saveWithSink(PageFormat::Bmp); }

Form1::SaveOutcome Form1::btnJPG_Click() { return saveWithSink(PageFormat::Jpeg); }

#include "app/Form1.h"
#include "app/GetOptionIndex.h"
#include "platform/NumberText.h"
#include "platform/SettingsStore.h"
#include "platform/UiServices.h"

namespace {

const QString kApp = QString::fromLatin1(kSettingsApp);
const QString kSection = QString::fromLatin1(kSettingsSection);

}  // namespace

// Reads the thirteen settings into the controls in an order that matters: the grid fields raise
// their handlers as typing would, the cell sizes come last so the picture size follows them, and
// the mode is selected after every grid field holds its value.
void Form1::Form_Load() {
  const auto read = [this](const char* key, const char* defaultText) {
    return settings_.read(kApp, kSection, QString::fromLatin1(key), QString::fromLatin1(defaultText));
  };
  // A stored number that the control cannot take (out of range, not a number) falls back to the
  // key's default rather than leaving the control in an undefined state.
  const auto assign = [&](const char* key, const char* defaultText, const auto& setter) {
    const auto stored = number_text::readInt16(read(key, defaultText));
    if (!stored || !setter(*stored)) setter(QString::fromLatin1(defaultText).toInt());
  };

  textSizeY.setText(read("SizeY", "480"));
  textSizeX.setText(read("SizeX", "640"));
  textYOKO.setText(read("Yoko", "2"));
  textTATE.setText(read("Tate", "2"));
  textThHeight.setText(read("ThHeight", "240"));
  textThWidth.setText(read("ThWidth", "320"));
  assign("JpegVal", "90", [this](int v) { return Slider1.setValue(v); });
  assign("AutoSave", "1", [this](int v) { return chkAutoSave.setValue(v); });
  assign("OverWrite", "1", [this](int v) { return chkOverWrite.setValue(v); });
  assign("SaveMode", "0", [this](int v) { return optSaveMode.select(v); });
  textFileName.setText(read("FileName", "Quiltra"));
  textKetasu.setText(read("Ketasu", "3"));
  assign("Settei", "0", [this](int v) { return CmbSettei.setListIndex(v); });
  settings_.finish();
  DrawLayoutPreview();
  ui_.doEvents();
  btnSet_Click();
  ui_.doEvents();
  StatusBar1.setPanelText(1, dropInvitation());
}

QString Form1::dropInvitation() { return QStringLiteral("●上の黒いｳｲﾝﾄﾞｳに画像ﾌｧｲﾙをﾄﾞﾛｯﾌﾟして下さい｡"); }

// Stores the settings exactly as the fields hold them; the page number and folder are not kept.
// Runs once: a close that arrives during a drop ends the drop, and must not store twice.
void Form1::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  const auto write = [this](const char* key, const QString& text) {
    settings_.write(kApp, kSection, QString::fromLatin1(key), text);
  };
  write("SizeY", textSizeY.text());
  write("SizeX", textSizeX.text());
  write("Yoko", textYOKO.text());
  write("Tate", textTATE.text());
  write("ThHeight", textThHeight.text());
  write("ThWidth", textThWidth.text());
  write("Settei", number_text::formatDecimal(CmbSettei.listIndex()));
  write("JpegVal", number_text::formatDecimal(Slider1.value()));
  write("AutoSave", number_text::formatDecimal(chkAutoSave.value()));
  write("OverWrite", number_text::formatDecimal(chkOverWrite.value()));
  write("SaveMode", number_text::formatDecimal(GetOptionIndex(optSaveMode)));
  write("FileName", textFileName.text());
  write("Ketasu", textKetasu.text());
  settings_.finish();
}

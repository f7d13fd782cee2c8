#include "window/Form1.h"
#include "engine/options/OptionSchema.h"
#include "engine/options/OptionTexts.h"
#include "window/SettingsTable.h"
#include "window/WindowTexts.h"
#include "platform/NumberText.h"
#include "platform/SettingsStore.h"
#include "window/UiServices.h"

namespace {

const QString kApp = QString::fromLatin1(kSettingsApp);
const QString kSection = QString::fromLatin1(kSettingsSection);

}  // namespace

// Reads the thirteen settings into the controls, in the table's order.
void Form1::Form_Load() {
  const auto read = [this](const char* key, const char* defaultText) {
    return settings_.read(kApp, kSection, QString::fromLatin1(key), QString::fromLatin1(defaultText));
  };
  // A stored number that the control cannot take (out of range, not a number) falls back to the
  // key's default rather than leaving the control in an undefined state.
  for (const StoredSetting& setting : settingsTable()) {
    const QString text = read(setting.key, setting.defaultText);
    if (setting.field) {
      (this->*setting.field).setText(text);
      continue;
    }
    const auto stored = number_text::readInt16(text);
    if (!stored || !setting.setNumber(*this, *stored))
      setting.setNumber(*this, QString::fromLatin1(setting.defaultText).toInt());
  }
  PageOptions options = pageOptions();
  const LoadedOptions loaded = loadOptions(settings_, options);
  addedKeysStored_ = loaded.stored;
  setPageOptions(options);
  settings_.finish();
  DrawLayoutPreview();
  ui_.doEvents();
  btnSet_Click();
  ui_.doEvents();
  StatusBar1.setPanelText(1, window_texts::dropInvitation());
  // A stored value the options cannot take was replaced by its default: said, not hidden.
  if (!loaded.refused.isEmpty())
    StatusBar1.setPanelText(1, option_texts::storedValuesRefused(loaded.refused.join(QStringLiteral(", "))), loaded.refused.join(u'\n'));
}

// Stores the settings exactly as the fields hold them; the page number and folder are not kept.
// Runs once: a close that arrives during a drop ends the drop, and must not store twice.
void Form1::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  const auto write = [this](const char* key, const QString& text) {
    settings_.write(kApp, kSection, QString::fromLatin1(key), text);
  };
  // The store keeps its keys sorted, so the order of the writes leaves no trace in the file.
  for (const StoredSetting& setting : settingsTable())
    write(setting.key, setting.field ? (this->*setting.field).text() : number_text::formatDecimal(setting.number(*this)));
  storeOptions(pageOptions(), settings_, addedKeysStored_);
  settings_.finish();
}

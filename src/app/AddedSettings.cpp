/*
 * Lists the settings beyond the window's first thirteen in one table. Each row pairs a key and
 * default text with a getter and setter that turn a form field to and from text. loadAddedSettings
 * reads each key and notes which ones the file held, falling back to the default when the form
 * refuses the text. storeAddedSettings then writes only the values that differ from their default
 * or were held already. storedDesignTexts reads the caption, header and footer templates without a
 * form.
 */
#include "app/AddedSettings.h"

#include "app/Form1.h"
#include "platform/NumberText.h"
#include "platform/SettingsStore.h"

namespace {

const QString kApp = QString::fromLatin1(kSettingsApp);
const QString kSection = QString::fromLatin1(kSettingsSection);
// Read back when a key is absent; no setting's text is this.
const QString kAbsent = QStringLiteral("\x01");

const char* const kCaptionKey = "Caption";
const char* const kHeaderKey = "Header";
const char* const kFooterKey = "Footer";

// A whole number from minimum up; anything else is refused.
bool readCount(const QString& text, int minimum, int& into) {
  const auto value = number_text::readInt32(text);
  // Text that is not a 32-bit number, or lies below the minimum, is refused. For example, Gap "-1"
  // fails against 0 and CaptionSize "0" fails against 1.
  if (!value || *value < minimum) return false;
  // On refusal the field keeps its value, because into is written only here.
  into = *value;
  return true;
}

// JPEG and BMP belong to the option buttons; every other format is chosen beyond them.
bool formatBeyondOptions(PageFormat format) { return format != PageFormat::Jpeg && format != PageFormat::Bmp; }

// Each row edits one field of the form's page design.
template <typename Edit>
bool editDesign(Form1& form, Edit edit) {
  // The edit works on a copy and is set back only when accepted, so refused text leaves the form's
  // design exactly as it was.
  PageDesign design = form.pageDesign();
  if (!edit(design)) return false;
  form.setPageDesign(design);
  return true;
}

// Each row edits one field of the form's drop options.
template <typename Edit>
bool editDrop(Form1& form, Edit edit) {
  DropOptions options = form.dropOptions();
  if (!edit(options)) return false;
  form.setDropOptions(options);
  return true;
}

// "0" or "1" into a switch; anything else is refused.
bool readSwitch(const QString& text, bool& into) {
  // Only the exact texts count: " 1", "true" or "01" are refused.
  if (text != u"0" && text != u"1") return false;
  into = text == u"1";
  return true;
}

QString switchText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

const AddedSetting kAdded[] = {
    {"Gap", "0", [](const Form1& f) { return QString::number(f.pageDesign().gap); },
     [](Form1& f, const QString& t) { return editDesign(f, [&](PageDesign& d) { return readCount(t, 0, d.gap); }); }},
    {"Margin", "0", [](const Form1& f) { return QString::number(f.pageDesign().margin); },
     [](Form1& f, const QString& t) { return editDesign(f, [&](PageDesign& d) { return readCount(t, 0, d.margin); }); }},
    {"Background", "#000000", [](const Form1& f) { return f.pageDesign().background.name(); },
     [](Form1& f, const QString& t) {
       return editDesign(f, [&](PageDesign& d) {
         // A text QColor cannot parse, such as "blue-ish", is refused and the background stays.
         const QColor colour = QColor::fromString(t);
         if (!colour.isValid()) return false;
         d.background = colour;
         return true;
       });
     }},
    {"Fill", "0", [](const Form1& f) { return QString::number(int(f.pageDesign().fitting)); },
     [](Form1& f, const QString& t) {
       return editDesign(f, [&](PageDesign& d) {
         // "1" selects Fill and "0" selects Fit; every other text is refused.
         if (t != u"0" && t != u"1") return false;
         d.fitting = t == u"1" ? PageDesign::Fitting::Fill : PageDesign::Fitting::Fit;
         return true;
       });
     }},
    {kCaptionKey, "", [](const Form1& f) { return f.pageDesign().caption; },
     [](Form1& f, const QString& t) { return editDesign(f, [&](PageDesign& d) { d.caption = t; return true; }); }},
    {"CaptionSize", "12", [](const Form1& f) { return QString::number(f.pageDesign().captionSize); },
     [](Form1& f, const QString& t) { return editDesign(f, [&](PageDesign& d) { return readCount(t, 1, d.captionSize); }); }},
    {kHeaderKey, "", [](const Form1& f) { return f.pageDesign().header; },
     [](Form1& f, const QString& t) { return editDesign(f, [&](PageDesign& d) { d.header = t; return true; }); }},
    {kFooterKey, "", [](const Form1& f) { return f.pageDesign().footer; },
     [](Form1& f, const QString& t) { return editDesign(f, [&](PageDesign& d) { d.footer = t; return true; }); }},
    {"Paper", "", [](const Form1& f) { return f.pageDesign().paper; },
     [](Form1& f, const QString& t) { return editDesign(f, [&](PageDesign& d) { d.paper = t; return true; }); }},
    {"Dpi", "0", [](const Form1& f) { return QString::number(f.pageDesign().dpi); },
     [](Form1& f, const QString& t) { return editDesign(f, [&](PageDesign& d) { return readCount(t, 0, d.dpi); }); }},
    // Empty: the SaveMode option buttons' JPG or BMP, as before the key existed.
    {"SaveFormat", "", [](const Form1& f) { return formatBeyondOptions(f.autoSaveFormat()) ? pageFormatKey(f.autoSaveFormat()) : QString(); },
     [](Form1& f, const QString& t) {
       // Empty text falls back to the option buttons: JPEG when option 0 is set, else BMP.
       const std::optional<PageFormat> format = t.isEmpty() ? std::optional(f.optSaveMode[0].value() ? PageFormat::Jpeg : PageFormat::Bmp)
                                                            : pageFormatFromKey(t);
       // A stored "jpg" or "bmp" is refused, because the getter writes those formats as empty
       // text. Loading then takes the default "", which again means the option buttons.
       if (!format || (!t.isEmpty() && !formatBeyondOptions(*format))) return false;
       f.chooseAutoSaveFormat(*format);
       return true;
     }},
    {"SortOrder", "given", [](const Form1& f) { return dropOrderName(f.dropOptions().order); },
     [](Form1& f, const QString& t) {
       return editDrop(f, [&](DropOptions& o) {
         // A name dropOrderFromName does not know is refused, and the order is left as it was.
         const auto order = dropOrderFromName(t);
         if (order) o.order = *order;
         return order.has_value();
       });
     }},
    {"SortReverse", "0", [](const Form1& f) { return switchText(f.dropOptions().reverse); },
     [](Form1& f, const QString& t) { return editDrop(f, [&](DropOptions& o) { return readSwitch(t, o.reverse); }); }},
    {"Recursive", "0", [](const Form1& f) { return switchText(f.dropOptions().recursive); },
     [](Form1& f, const QString& t) { return editDrop(f, [&](DropOptions& o) { return readSwitch(t, o.recursive); }); }},
    {"Index", "0", [](const Form1& f) { return switchText(f.dropOptions().pageIndex); },
     [](Form1& f, const QString& t) { return editDrop(f, [&](DropOptions& o) { return readSwitch(t, o.pageIndex); }); }},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run.
std::span<const AddedSetting> addedSettingsTable() { return kAdded; }

QSet<QString> loadAddedSettings(Form1& form, SettingsStore& settings) {
  QSet<QString> stored;
  for (const AddedSetting& setting : addedSettingsTable()) {
    const QString key = QString::fromLatin1(setting.key);
    // Reading with kAbsent as the fallback separates a missing key from one stored as an empty
    // string.
    const QString text = settings.read(kApp, kSection, key, kAbsent);
    // A missing key leaves the form's field as it is and is not recorded as stored.
    if (text == kAbsent) continue;
    stored.insert(key);
    // Refused text is replaced by the row's default, so a bad value in the file never survives
    // into the form.
    if (!setting.setText(form, text)) setting.setText(form, QString::fromLatin1(setting.defaultText));
  }
  return stored;
}

void storeAddedSettings(const Form1& form, SettingsStore& settings, const QSet<QString>& keysStored) {
  for (const AddedSetting& setting : addedSettingsTable()) {
    const QString key = QString::fromLatin1(setting.key);
    const QString text = setting.text(form);
    // Gap 0 is skipped when the file never held Gap, but written when it did, so a value set back
    // to its default still replaces the old one.
    if (text == QString::fromLatin1(setting.defaultText) && !keysStored.contains(key)) continue;
    settings.write(kApp, kSection, key, text);
  }
}

StoredDesignTexts storedDesignTexts(SettingsStore& settings) {
  // An absent key reads as an empty string, so a missing template looks the same as an empty one.
  const auto read = [&](const char* key) { return settings.read(kApp, kSection, QString::fromLatin1(key), QString()); };
  return {read(kCaptionKey), read(kHeaderKey), read(kFooterKey)};
}

/*
 * Defines each stored page option once, as an OptionRow with its settings key, default text, kind,
 * limits, command-line flag and placeholder, plus a lambda that writes the option as text and one
 * that takes text into PageOptions, returning false to refuse it. loadOptions runs every stored
 * key through its row's take and falls back to the default on refusal, then refuses real-unit
 * lengths the resolution cannot turn into pixels. storeOptions writes each row's text back,
 * skipping defaults that were never stored. The macros build the repeated lambda pairs and are
 * undefined after the table.
 */
#include "engine/options/OptionSchema.h"

#include "engine/options/OptionTexts.h"
#include "engine/page/DesignLengths.h"
#include "platform/NumberText.h"
#include "platform/SettingsStore.h"

#include <QStringList>

#include <cstring>

namespace {

// Built at static initialisation and used for every read and write below, together with kSection.
const QString kApp = QString::fromLatin1(kSettingsApp);
const QString kSection = QString::fromLatin1(kSettingsSection);
// Read back when a key is absent; no setting's text is this.
const QString kAbsent = QStringLiteral("\x01");

// A whole number within the row's limits; anything else is refused.
bool readWhole(const QString& text, int minimum, int maximum, int& into) {
  // readInt32 yields nothing for text that is not a 32-bit whole number; both limits are checked
  // before into is touched, so a refused text leaves the option as it was.
  const auto value = number_text::readInt32(text);
  if (!value || *value < minimum || *value > maximum) return false;
  into = *value;
  return true;
}

// "0" or "1", in either width; anything else is refused.
bool readSwitch(const QString& text, bool& into) {
  // After conversion only exactly 0 or 1 passes; "true" or "2" is refused and into keeps its
  // value.
  const QString ascii = number_text::asciiForms(text);
  if (ascii != u"0" && ascii != u"1") return false;
  into = ascii == u"1";
  return true;
}

// Writes the form readSwitch takes, so a stored switch reads back unchanged.
QString switchText(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

bool readColour(const QString& text, QColor& into) {
  // QColor::fromString takes forms such as #000000 or an SVG colour name; an invalid result leaves
  // into untouched.
  const QColor colour = QColor::fromString(text);
  if (!colour.isValid()) return false;
  into = colour;
  return true;
}

// Pixels within [minimum, maximum], or a positive length in a real unit when the minimum is
// above 0; a real unit's pixels are checked against the maximum once the resolution is known.
bool readLength(const QString& text, int minimum, int maximum, design_lengths::Which which, PageDesign& design) {
  const std::optional<Length> length = lengths::read(text);
  if (!length) return false;
  // Pixel lengths are range-checked at once against the row's limits.
  if (length->inPixels() && (length->amount < minimum || length->amount > maximum)) return false;
  // A real-unit length only has to be positive when the row's minimum is above 0, so a zero length
  // in millimetres passes where the minimum is 0; its upper limit waits for
  // design_lengths::resolve in loadOptions.
  if (!length->inPixels() && minimum > 0 && length->amount <= 0) return false;
  // Kept in its own unit, unconverted, so text writes it back as given.
  design_lengths::set(design, which, *length);
  return true;
}

// A length row: pixels, or millimetres, inches or points, kept in the unit given.
#define LENGTH_ROW(key, defaultText, which, flag, help, ...)                                                   \
  {key, defaultText, OptionRow::Kind::Length, design_lengths::minimum(which), design_lengths::maximum(which), flag, \
   "LENGTH", [](const PageOptions& o) { return lengths::text(design_lengths::of(o.design, which)); },            \
   [](PageOptions& o, const QString& t) {                                                                       \
     return readLength(t, design_lengths::minimum(which), design_lengths::maximum(which), which, o.design);     \
   },                                                                                                           \
   help, __VA_ARGS__}

// A whole-number row: its limits written once, for the row and for what it takes.
#define WHOLE_ROW(key, defaultText, member, lo, hi, flag, help)                                           \
  {key, defaultText, OptionRow::Kind::Whole, lo, hi, flag, flag[0] ? "N" : "",                             \
   [](const PageOptions& o) { return QString::number(o.member); },                                        \
   [](PageOptions& o, const QString& t) { return readWhole(t, lo, hi, o.member); }, help}
// Text and take lambdas for a bool member, stored as 0 or 1.
#define SWITCH(member) \
  [](const PageOptions& o) { return switchText(o.member); }, [](PageOptions& o, const QString& t) { return readSwitch(t, o.member); }
// Text and take lambdas for a string member: any text is taken as it is and never refused.
#define TEXT(member) \
  [](const PageOptions& o) { return o.member; }, [](PageOptions& o, const QString& t) { o.member = t; return true; }

using Which = design_lengths::Which;
// The limit: beyond it no page the grid fields can hold makes sense.
constexpr int kMaxDpi = 9600;
// Upper limit of CaptionLines; its lower limit of 1 keeps at least one caption line.
constexpr int kMaxCaptionLines = 3;
// A contact sheet of a thousand frames is already more than a page can show readably.
constexpr int kMaxVideoFrames = 1000;

// Row order is the order loadOptions reads and storeOptions writes the keys; each key appears
// once, so optionRow finds exactly one row for it.
const OptionRow kRows[] = {
    LENGTH_ROW("Gap", "0", Which::Gap, "gap", option_texts::gap),
    LENGTH_ROW("Margin", "0", Which::Margin, "margin", option_texts::margin),
    {"Background", "#000000", OptionRow::Kind::Colour, 0, 0, "background", "COLOR",
     [](const PageOptions& o) { return o.design.background.name(); },
     [](PageOptions& o, const QString& t) { return readColour(t, o.design.background); }, option_texts::background},
    {"Fill", "0", OptionRow::Kind::Switch, 0, 1, "fill", "",
     [](const PageOptions& o) { return switchText(o.design.fitting == PageDesign::Fitting::Fill); },
     [](PageOptions& o, const QString& t) {
       // Fitting is a two-way enum kept as a switch: 1 means Fill, 0 means Fit.
       bool fill = false;
       if (!readSwitch(t, fill)) return false;
       o.design.fitting = fill ? PageDesign::Fitting::Fill : PageDesign::Fitting::Fit;
       return true;
     },
     option_texts::fill},
    {"Crop", "centre", OptionRow::Kind::Choice, 0, 0, "crop", "centre|attention",
     [](const PageOptions& o) {
       // Any crop other than Attention is written as centre.
       return o.design.crop == PageDesign::Crop::Attention ? QStringLiteral("attention") : QStringLiteral("centre");
     },
     [](PageOptions& o, const QString& t) {
       // Only the exact, case-sensitive names pass; on refusal the crop stays as it was.
       if (t != u"centre" && t != u"attention") return false;
       o.design.crop = t == u"attention" ? PageDesign::Crop::Attention : PageDesign::Crop::Centre;
       return true;
     },
     option_texts::crop, option_texts::cropLabel, option_texts::cropChoices},
    {"VideoFrames", "0", OptionRow::Kind::Whole, 0, kMaxVideoFrames, "frames", "N",
     [](const PageOptions& o) { return QString::number(o.design.videoFrames); },
     [](PageOptions& o, const QString& t) { return readWhole(t, 0, kMaxVideoFrames, o.design.videoFrames); },
     option_texts::videoFrames, option_texts::videoFramesLabel, nullptr, OptionRow::DialogGroup::Arrangement,
     option_texts::oneRepresentativeFrame},
    {"Caption", "", OptionRow::Kind::Text, 0, 0, "caption", "TEMPLATE", TEXT(design.caption), option_texts::caption},
    LENGTH_ROW("CaptionSize", "12", Which::CaptionSize, "caption-size", option_texts::captionSize),
    {"CaptionLines", "1", OptionRow::Kind::Whole, 1, kMaxCaptionLines, "caption-lines", "N",
     [](const PageOptions& o) { return QString::number(o.design.captionLines); },
     [](PageOptions& o, const QString& t) { return readWhole(t, 1, kMaxCaptionLines, o.design.captionLines); },
     option_texts::captionLines, option_texts::captionLinesLabel, nullptr, OptionRow::DialogGroup::Texts},
    {"Font", "", OptionRow::Kind::Text, 0, 0, "font", "FAMILY", TEXT(design.font), option_texts::font,
     option_texts::fontLabel, nullptr, OptionRow::DialogGroup::Texts},
    {"TextColor", "", OptionRow::Kind::Colour, 0, 0, "text-color", "COLOR",
     [](const PageOptions& o) { return o.design.textColour.isValid() ? o.design.textColour.name() : QString(); },
     [](PageOptions& o, const QString& t) {
       // Blank or all-space text clears the colour to an invalid QColor, which text writes back as
       // empty.
       if (!t.trimmed().isEmpty()) return readColour(t, o.design.textColour);
       o.design.textColour = QColor();
       return true;
     },
     option_texts::textColour, option_texts::textColourLabel, nullptr, OptionRow::DialogGroup::Texts},
    {"Header", "", OptionRow::Kind::Text, 0, 0, "header", "TEMPLATE", TEXT(design.header), option_texts::header},
    {"Footer", "", OptionRow::Kind::Text, 0, 0, "footer", "TEMPLATE", TEXT(design.footer), option_texts::footer},
    LENGTH_ROW("Frame", "0", Which::Frame, "frame", option_texts::frame, option_texts::frameLabel),
    {"FrameColor", "#ffffff", OptionRow::Kind::Colour, 0, 0, "frame-color", "COLOR",
     [](const PageOptions& o) { return o.design.frameColour.name(); },
     [](PageOptions& o, const QString& t) { return readColour(t, o.design.frameColour); }, option_texts::frameColour,
     option_texts::frameColourLabel},
    {"Title", "", OptionRow::Kind::Text, 0, 0, "title", "TEXT", TEXT(design.title), option_texts::title,
     option_texts::titleLabel, nullptr, OptionRow::DialogGroup::Texts},
    // The paper's flag and the resolution's are read by the command line itself: a paper is
    // checked against the page size options, and the resolution sizes it.
    {"Paper", "", OptionRow::Kind::Text, 0, 0, "", "", TEXT(design.paper), nullptr},
    WHOLE_ROW("Dpi", "0", design.dpi, 0, kMaxDpi, "", nullptr),
    // Empty: the option buttons' JPG or BMP, as before the key existed.
    {"SaveFormat", "", OptionRow::Kind::Choice, 0, 0, "", "",
     [](const PageOptions& o) { return o.formatBeyondButtons ? pageFormatKey(*o.formatBeyondButtons) : QString(); },
     [](PageOptions& o, const QString& t) {
       // Empty clears the format beyond the buttons, matching the row's empty default.
       if (t.isEmpty()) {
         o.formatBeyondButtons.reset();
         return true;
       }
       const std::optional<PageFormat> format = pageFormatFromKey(t);
       // A known format that an option button already offers is refused, so this key holds only
       // formats beyond the buttons.
       if (!format || optionButtonOf(*format)) return false;
       o.formatBeyondButtons = format;
       return true;
     },
     nullptr},
    {"SortOrder", "given", OptionRow::Kind::Choice, 0, 0, "", "", [](const PageOptions& o) { return dropOrderName(o.drop.order); },
     [](PageOptions& o, const QString& t) {
       // An unknown name refuses the text and leaves the order unchanged.
       const auto order = dropOrderFromName(t);
       if (order) o.drop.order = *order;
       return order.has_value();
     },
     nullptr},
    {"SortReverse", "0", OptionRow::Kind::Switch, 0, 1, "", "", SWITCH(drop.reverse), nullptr},
    {"Recursive", "0", OptionRow::Kind::Switch, 0, 1, "", "", SWITCH(drop.recursive), nullptr},
    {"Index", "0", OptionRow::Kind::Switch, 0, 1, "", "", SWITCH(drop.pageIndex), nullptr},
    {"WatchExisting", "skip", OptionRow::Kind::Choice, 0, 0, "existing", "place|skip",
     [](const PageOptions& o) { return o.drop.placeExisting ? QStringLiteral("place") : QStringLiteral("skip"); },
     [](PageOptions& o, const QString& t) {
       // Only place sets placeExisting; skip, the default, clears it, and any other text is
       // refused.
       if (t != u"place" && t != u"skip") return false;
       o.drop.placeExisting = t == u"place";
       return true;
     },
     option_texts::existing},
};

#undef LENGTH_ROW
#undef WHOLE_ROW
#undef SWITCH
#undef TEXT

}  // namespace

// Exposes every row, in table order.
std::span<const OptionRow> optionSchema() { return kRows; }

// Linear search by exact, case-sensitive key; nullptr when no row has it, and key must be a
// non-null C string.
const OptionRow* optionRow(const char* key) {
  for (const OptionRow& row : kRows)
    if (std::strcmp(row.key, key) == 0) return &row;
  return nullptr;
}

LoadedOptions loadOptions(SettingsStore& settings, PageOptions& options) {
  LoadedOptions loaded;
  for (const OptionRow& row : kRows) {
    const QString key = QString::fromLatin1(row.key);
    // Reading with kAbsent as fallback tells a missing key from a stored empty text, which several
    // rows accept.
    const QString text = settings.read(kApp, kSection, key, kAbsent);
    // An absent key keeps whatever options already held; it is not reset to its default.
    if (text == kAbsent) continue;
    // Recorded even when refused below, so storeOptions keeps writing this key.
    loaded.stored.insert(key);
    if (row.take(options, text)) continue;
    // A refused text is replaced by the row's default and reported as key=text, for example
    // CaptionLines=7, since the limit is 3.
    row.take(options, QString::fromLatin1(row.defaultText));
    loaded.refused << key + u'=' + text;
  }
  // A length in a real unit the stored resolution cannot turn into pixels is refused as well.
  PageDesign resolved = options.design;
  // Resolution is tried on a copy first: a non-empty result means some real-unit length cannot
  // become pixels, and options stays untouched until the rows are reset.
  if (!design_lengths::resolve(resolved).isEmpty()) {
    for (const OptionRow& row : kRows) {
      // Every length row in a real unit is refused, not only the one that failed; pixel lengths do
      // not depend on the resolution.
      if (row.kind != OptionRow::Kind::Length || lengths::read(row.text(options))->inPixels()) continue;
      loaded.refused << QString::fromLatin1(row.key) + u'=' + row.text(options);
      // Reset only after its text is reported, since text reads the value being replaced.
      row.take(options, QString::fromLatin1(row.defaultText));
    }
  }
  // The real design is resolved once every refusal is settled, so its lengths get pixels from the
  // final values.
  design_lengths::resolve(options.design);
  return loaded;
}

void storeOptions(const PageOptions& options, SettingsStore& settings, const QSet<QString>& keysStored) {
  for (const OptionRow& row : kRows) {
    const QString key = QString::fromLatin1(row.key);
    const QString text = row.text(options);
    // A key holding its default is skipped unless it was stored before, so a setting changed back
    // to its default overwrites the old stored value, while defaults never stored stay out of the
    // file.
    if (text == QString::fromLatin1(row.defaultText) && !keysStored.contains(key)) continue;
    settings.write(kApp, kSection, key, text);
  }
}

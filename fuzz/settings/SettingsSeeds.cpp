// Settings files: every key at its default, the grid by its cells, every option changed, every
// whole number past its limit, and a file QSettings itself wrote holding each kind of value it
// encodes (lists, sizes, escapes, serialised variants, a picture among them).
#include "FuzzTarget.h"
#include "SeedFolder.h"
#include "settings/SettingsFile.h"

#include "batch/BatchOptions.h"
#include "batch/BatchSetup.h"
#include "engine/options/OptionSchema.h"
#include "engine/options/WindowSettingKeys.h"
#include "platform/SettingsStore.h"

#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>

namespace {

using Values = QList<std::pair<QString, QString>>;

// The window's own keys, which everyKeyAtItsDefault writes at their defaults ahead of the option
// schema's rows. A key left out here is missing from every seed built on that list, because with()
// never adds a key.
const WindowSettingKey kWindowKeys[] = {
    window_settings::SizeY,    window_settings::SizeX,   window_settings::Yoko,     window_settings::Tate,
    window_settings::ThHeight, window_settings::ThWidth, window_settings::JpegVal,  window_settings::AutoSave,
    window_settings::OverWrite, window_settings::SaveMode, window_settings::FileName, window_settings::Ketasu,
    window_settings::Settei};

// Builds one section of key=text lines in UTF-8. The text is neither quoted nor escaped, so a
// comma, quote or backslash reaches QSettings's own INI parsing just as it stands.
QByteArray iniOf(const Values& values) {
  QByteArray ini = "[Settings]\n";
  for (const auto& [key, text] : values) ini += key.toUtf8() + '=' + text.toUtf8() + '\n';
  return ini;
}

Values everyKeyAtItsDefault() {
  Values values;
  for (const WindowSettingKey& key : kWindowKeys) values.append({QString::fromLatin1(key.key), QString::fromLatin1(key.defaultText)});
  for (const OptionRow& row : optionSchema()) values.append({QString::fromLatin1(row.key), QString::fromLatin1(row.defaultText)});
  return values;
}

// Each change replaces the text of every pair with that key. A change naming a key the list lacks
// is dropped, not appended: changing a list that holds only Gap by {Gap=4, Nope=1} gives just
// Gap=4.
Values with(Values values, const Values& changes) {
  for (const auto& [key, text] : changes) {
    for (auto& value : values)
      if (value.first == key) value.second = text;
  }
  return values;
}

// Raises each Whole and Length row to maximum + 1, all in one file that is otherwise at its
// defaults. Every refusal the seed expects therefore comes from one of these keys.
Values everyWholePastItsLimit() {
  Values past;
  for (const OptionRow& row : optionSchema())
    if (row.kind == OptionRow::Kind::Whole || row.kind == OptionRow::Kind::Length)
      past.append({QString::fromLatin1(row.key), QString::number(row.maximum + 1)});
  return with(everyKeyAtItsDefault(), past);
}

// Counts the same two kinds that everyWholePastItsLimit raises, so the two must change together.
qsizetype wholeRows() {
  return std::count_if(optionSchema().begin(), optionSchema().end(), [](const OptionRow& row) {
    return row.kind == OptionRow::Kind::Whole || row.kind == OptionRow::Kind::Length;
  });
}

QByteArray writtenByQSettings(const QString& folder) {
  const QString file = settingsFileIn(folder);
  {
    const QString app = QString::fromLatin1(kSettingsApp);
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, app, app);
    settings.beginGroup(QString::fromLatin1(kSettingsSection));
    // QSettings must quote and escape this base name when it writes it; the written-by-qsettings
    // seed expects it read back unchanged.
    settings.setValue(QStringLiteral("FileName"), QStringLiteral("page, one \"quoted\" ; # é 漢字"));
    // The keys used from here on are the options' own. So each encoding (a list, a date and time,
    // a size, a colour, a rectangle, bytes holding a zero, a map, a picture) lands where an
    // option's text is read.
    settings.setValue(QStringLiteral("Caption"), QStringList{QStringLiteral("a"), QStringLiteral("b c")});
    settings.setValue(QStringLiteral("Header"), QStringLiteral("@at the start"));
    settings.setValue(QStringLiteral("Footer"), QDateTime(QDate(2021, 5, 1), QTime(10, 20, 30)));
    settings.setValue(QStringLiteral("Paper"), QSize(210, 297));
    settings.setValue(QStringLiteral("Background"), QColor(10, 20, 30, 40));
    settings.setValue(QStringLiteral("FrameColor"), QRect(1, 2, 3, 4));
    settings.setValue(QStringLiteral("SortOrder"), QByteArray("\0\x01name", 6));
    settings.setValue(QStringLiteral("Gap"), QVariantMap{{QStringLiteral("a"), 1}});
    QImage tiny(2, 2, QImage::Format_ARGB32);
    tiny.fill(Qt::red);
    settings.setValue(QStringLiteral("Margin"), tiny);
    settings.setValue(QStringLiteral("odd key/with=signs%"), 1.5);
    settings.endGroup();
    // Set after endGroup, so this key lands outside the program's section.
    settings.setValue(QStringLiteral("General/Other"), true);
  }
  QFile read(file);
  return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
}

// The seed's file as the program reads it: the setup, and the options' keys held and refused.
struct Read {
  BatchSetupRead setup;
  LoadedOptions options;
};
// Writes the bytes to the file that settingsFileIn points at in folder, then reads them as the
// batch does. A failed or short write returns a default Read instead of reading a partial file.
Read readAsTheBatch(const QByteArray& ini, const QString& folder) {
  QFile file(settingsFileIn(folder));
  if (!file.open(QIODevice::WriteOnly) || file.write(ini) != ini.size()) return {};
  file.close();
  QtSettingsStore stored;
  Read read{readBatchSetup(stored, BatchOptions{}), {}};
  PageOptions options;
  read.options = loadOptions(stored, options);
  return read;
}

}  // namespace

QString makeSeeds(const QString& folder) {
  SeedFolder corpus(folder);
  const QTemporaryDir scratch;
  int reads = 0;
  // Adds the seed to the corpus whether it reads as expected or not. When good fails, what is
  // recorded as that seed's problem.
  const auto check = [&](const char* name, const QByteArray& ini, const std::function<bool(const Read&)>& good, const char* what) {
    corpus.add(QString::fromLatin1(name), ini);
    const Read read = readAsTheBatch(ini, scratch.filePath(QString::number(reads++)));
    corpus.expect(good(read), QString::fromLatin1(name), QString::fromLatin1(what));
  };
  const auto schemaSize = qsizetype(optionSchema().size());

  check("every-key-at-its-default", iniOf(everyKeyAtItsDefault()), [&](const Read& read) {
    return read.setup.setup && read.options.refused.isEmpty() && read.options.stored.size() == schemaSize;
  }, "not every key read, or one refused");
  // With Settei at 1 the page follows from the cells: Tate 3 × ThWidth 100 gives the 300 width,
  // Yoko 4 × ThHeight 80 gives the 320 height, and 3 × 4 gives the 12 cells.
  check("grid-by-cells", iniOf(with(everyKeyAtItsDefault(), {{"Settei", "1"}, {"Tate", "3"}, {"Yoko", "4"}, {"ThWidth", "100"}, {"ThHeight", "80"}})),
        [](const Read& read) {
          return read.setup.setup && read.setup.setup->page == QSize(300, 320) && read.setup.setup->run.cellsPerPage == 12;
        }, "not a 300x320 page of 3x4 cells");
  check("every-option-changed",
        iniOf(with(everyKeyAtItsDefault(),
                   {{"Gap", "4"}, {"Margin", "8"}, {"Background", "#336699"}, {"Fill", "1"}, {"Crop", "attention"}, {"Caption", "photo"},
                    {"CaptionSize", "10"}, {"Header", "head"}, {"Footer", "foot"}, {"Frame", "2"}, {"FrameColor", "red"}, {"Title", "(title)"},
                    {"Paper", "A4"}, {"Dpi", "72"}, {"SaveFormat", "png"}, {"SortOrder", "name"}, {"SortReverse", "1"},
                    {"Recursive", "1"}, {"Index", "1"}, {"WatchExisting", "place"}, {"SaveMode", "1"}, {"FileName", "pages"}})),
        [](const Read& read) { return read.setup.setup && read.options.refused.isEmpty(); }, "refused");
  check("every-whole-past-its-limit", iniOf(everyWholePastItsLimit()), [&](const Read& read) {
    // Each raised key must be refused on its own, while the setup is still made from the rest.
    return read.setup.setup && read.options.refused.size() == wholeRows();
  }, "not every whole number refused, each alone");
  check("lengths-in-real-units-on-a-paper-of-any-size",
        iniOf(with(everyKeyAtItsDefault(), {{"Gap", "5mm"}, {"Margin", "0.1in"}, {"CaptionSize", "10pt"}, {"Frame", "1mm"},
                                            {"Caption", "{name}"}, {"Paper", "210x297mm"}, {"Dpi", "0"}})),
        [](const Read& read) {
          // Dpi 0 leaves the resolution to the paper. At 300 dpi, 5 mm is 5 / 25.4 × 300 ≈ 59.06
          // pixels, which the setup must hold as 59.
          return read.setup.setup && read.options.refused.isEmpty() && read.setup.setup->options.design.gap == 59;
        }, "not a gap of 59 pixels at the paper's 300 dpi");
  // Only Gap and Dpi differ from the defaults. The single refusal is expected in key=text form,
  // exactly as it was written.
  check("lengths-in-real-units-without-a-resolution", iniOf(with(everyKeyAtItsDefault(), {{"Gap", "5mm"}, {"Dpi", "0"}})),
        [](const Read& read) { return read.setup.setup && read.options.refused == QStringList{QStringLiteral("Gap=5mm")}; },
        "the gap not refused alone");
  check("written-by-qsettings", writtenByQSettings(scratch.filePath(QStringLiteral("written"))), [](const Read& read) {
    // The base name that QSettings quoted and escaped when writing must come through the program's
    // reading unchanged.
    return read.setup.setup && read.setup.setup->naming.baseName == QStringLiteral("page, one \"quoted\" ; # é 漢字");
  }, "the quoted base name not read as written");
  return corpus.problems();
}

/*
 * Keeps the page being built as a small JSON file beside the settings file. writePageState writes
 * the page's number, folder, grid, cell size, filled count and cells as an indented object through
 * replaceFile. readPageState checks the file's size and JSON form; stateFrom then refuses unknown
 * fields, out-of-range numbers, repeated cells, or more entries than filled cells, giving a reason
 * instead of a state. An absent file reads as an empty result.
 */
#include "engine/run/PageState.h"

#include "engine/run/RunTexts.h"
#include "platform/FileReplacement.h"
#include "platform/ReasonTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSettings>

#include <cerrno>
#include <cmath>

namespace {

constexpr char kFileName[] = "page-in-progress.json";
// A state file is a few kilobytes; anything far larger is not one of ours.
constexpr qint64 kSizeLimit = 4 << 20;

QJsonObject pair(const char* first, int a, const char* second, int b) { return {{first, a}, {second, b}}; }

std::optional<int> whole(const QJsonValue& value, int low, int high) {
  // Only JSON numbers count; the string "3" is refused.
  if (!value.isDouble()) return std::nullopt;
  // Held to the range before it is made whole: 1e10 is no int at all.
  const double number = value.toDouble();
  // The negated test also refuses NaN; 2.5 fails the floor test.
  if (!(number >= low && number <= high) || number != std::floor(number)) return std::nullopt;
  return int(number);
}

std::optional<QSize> sizeOf(const QJsonValue& value, const char* first, const char* second) {
  const auto a = whole(value[QLatin1String(first)], 1, 32767);
  const auto b = whole(value[QLatin1String(second)], 1, 32767);
  if (!a || !b) return std::nullopt;
  return QSize(*a, *b);
}

// The frame of a video a cell shows: both fields or neither (the representative frame); nullopt
// when they make no sense.
std::optional<FrameChoice> frameOf(const QJsonObject& entry) {
  if (!entry.contains("frame") && !entry.contains("frames")) return FrameChoice{};
  // One field without the other fails here; frames 4 allows frame 0 to 3.
  const auto count = whole(entry["frames"], 1, 32767);
  const auto index = count ? whole(entry["frame"], 0, *count - 1) : std::nullopt;
  if (!index) return std::nullopt;
  return FrameChoice{*index, *count};
}

// The first field of object that is not one of known, or empty.
QString unknownFieldOf(const QJsonObject& object, std::initializer_list<const char*> known) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool listed = false;
    // Keys must match exactly, so "Page" counts as unknown.
    for (const char* name : known) listed = listed || it.key() == QLatin1String(name);
    if (!listed) return it.key();
  }
  return {};
}

PageStateRead stateFrom(const QJsonObject& object) {
  const auto refused = [](const QString& reason) { return PageStateRead{std::nullopt, reason}; };
  if (const QString unknown = unknownFieldOf(object, {"page", "folder", "grid", "cell", "filled", "cells", "lastFile"});
      !unknown.isEmpty())
    return refused(run_texts::unknownField(unknown));
  PageState state;
  const auto page = whole(object["page"], 1, 32767);
  const auto grid = sizeOf(object["grid"], "columns", "rows");
  const auto cell = sizeOf(object["cell"], "width", "height");
  if (!page || !grid || !cell || !object["folder"].isString()) return refused(run_texts::notAKeptPage());
  // Each side is at most 32767, so the product, about 1.07e9, fits an int; the cap keeps filled
  // within int16.
  const int cellsPerPage = std::min(grid->width() * grid->height(), 32767);
  const auto filled = whole(object["filled"], 0, cellsPerPage);
  const QJsonValue last = object["lastFile"];
  // lastFile may be absent; it then reads back as an empty string.
  if (!filled || !object["cells"].isArray() || !(last.isUndefined() || last.isString()))
    return refused(run_texts::notAKeptPage());
  // Checked before any entry is looked at: a long list is refused at once, not read through.
  const QJsonArray entries = object["cells"].toArray();
  if (entries.size() > *filled) return refused(run_texts::moreCellsThanThePage(entries.size(), *filled));
  state.page = std::int16_t(*page);
  state.folder = object["folder"].toString();
  state.grid = *grid;
  state.cell = *cell;
  state.filled = std::int16_t(*filled);
  state.lastFile = last.toString();
  QSet<int> listed;
  for (const QJsonValue& entry : entries) {
    if (!entry.isObject()) return refused(run_texts::notAKeptPage());
    if (const QString unknown = unknownFieldOf(entry.toObject(), {"cell", "file", "frame", "frames"}); !unknown.isEmpty())
      return refused(run_texts::unknownField(unknown));
    // Indexes lie within the filled count but need not be contiguous; cells with no entry stay
    // empty.
    const auto index = whole(entry["cell"], 0, *filled - 1);
    const QString path = entry["file"].toString();
    const std::optional<FrameChoice> frame = frameOf(entry.toObject());
    if (!index || path.isEmpty() || !frame) return refused(run_texts::notAKeptPage());
    // A repeated index is refused, with its number given.
    if (listed.contains(*index)) return refused(run_texts::cellListedTwice(*index));
    listed.insert(*index);
    // Natural size and drawn rectangle stay empty until the file is placed again.
    state.cells << PlacedCell{*index, path, {}, {}, *frame};
  }
  return {state, {}};
}

}  // namespace

QString pageStatePath() {
  // The INI settings path only locates the folder; the state file sits beside it under its own
  // name.
  const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pixquilt"), QStringLiteral("Pixquilt"));
  return QFileInfo(settings.fileName()).absoluteDir().filePath(QString::fromLatin1(kFileName));
}

QString writePageState(const QString& path, const PageState& state) {
  QJsonArray cells;
  for (const PlacedCell& cell : state.cells) {
    // Frame fields are written only when spread() holds, and frameOf takes their absence as a
    // default FrameChoice.
    QJsonObject entry{{"cell", cell.index}, {"file", cell.path}};
    if (cell.frame.spread()) {
      entry.insert("frame", cell.frame.index);
      entry.insert("frames", cell.frame.count);
    }
    cells.append(entry);
  }
  QJsonObject object{{"page", state.page},
                     {"folder", state.folder},
                     {"grid", pair("columns", state.grid.width(), "rows", state.grid.height())},
                     {"cell", pair("width", state.cell.width(), "height", state.cell.height())},
                     {"filled", state.filled},
                     {"cells", cells}};
  // Omitted when empty, which reads back as the same empty string.
  if (!state.lastFile.isEmpty()) object.insert("lastFile", state.lastFile);
  const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Indented);
  // The folder is made first, in case the settings folder does not exist yet.
  QFileInfo(path).absoluteDir().mkpath(QStringLiteral("."));
  return replaceFile(path, [&](FileSink& sink) { return sink.write(json); });
}

PageStateRead readPageState(const QString& path) {
  QFile file(path);
  if (!file.exists()) return {};
  if (!file.open(QIODevice::ReadOnly)) return {std::nullopt, file.errorString()};
  // Refused by size before anything is read, with the system's file-too-large text.
  if (file.size() > kSizeLimit) return {std::nullopt, reason_texts::system(EFBIG)};
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError) return {std::nullopt, error.errorString()};
  // Valid JSON that is not an object, such as an array, is not a kept page.
  if (!document.isObject()) return {std::nullopt, run_texts::notAKeptPage()};
  return stateFrom(document.object());
}

// Its result is ignored, so an absent file is no error here.
void forgetPageState(const QString& path) { QFile::remove(path); }

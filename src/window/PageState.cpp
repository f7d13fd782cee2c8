/*
 * Stores the partly filled page as an indented JSON object in a file beside the user-scope
 * settings file, and reads it back with every field range-checked. writePageState serialises page,
 * folder, grid, cell size, filled count and each placed cell's index and path. readPageState
 * returns neither state nor problem when the file is absent, and a message when the file cannot be
 * opened, is over the size limit, fails to parse or does not validate. forgetPageState deletes the
 * file.
 */
#include "window/PageState.h"

#include "window/LiveFolderTexts.h"
#include "platform/FileReplacement.h"
#include "platform/ReasonTexts.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <cerrno>

namespace {

constexpr char kFileName[] = "page-in-progress.json";
// A state file is a few kilobytes; anything far larger is not one of ours.
constexpr qint64 kSizeLimit = 4 << 20;

QJsonObject pair(const char* first, int a, const char* second, int b) { return {{first, a}, {second, b}}; }

// Accepts only JSON numbers with no fractional part inside [low, high]. So 3.0 passes, while 3.5,
// the string "3" and a missing key do not.
std::optional<int> whole(const QJsonValue& value, int low, int high) {
  if (!value.isDouble()) return std::nullopt;
  const double number = value.toDouble();
  if (number != double(int(number)) || number < low || number > high) return std::nullopt;
  return int(number);
}

std::optional<QSize> sizeOf(const QJsonValue& value, const char* first, const char* second) {
  const auto a = whole(value[QLatin1String(first)], 1, 32767);
  const auto b = whole(value[QLatin1String(second)], 1, 32767);
  if (!a || !b) return std::nullopt;
  return QSize(*a, *b);
}

std::optional<PageState> stateFrom(const QJsonObject& object) {
  PageState state;
  const auto page = whole(object["page"], 1, 32767);
  const auto grid = sizeOf(object["grid"], "columns", "rows");
  const auto cell = sizeOf(object["cell"], "width", "height");
  if (!page || !grid || !cell || !object["folder"].isString()) return std::nullopt;
  const int cellsPerPage = grid->width() * grid->height();
  // filled must lie in 1..columns×rows, so a 3×4 grid allows 1..12. Each cell index then has to
  // fall in 0..filled-1, and a single bad entry rejects the whole file.
  const auto filled = whole(object["filled"], 1, std::min(cellsPerPage, 32767));
  if (!filled || !object["cells"].isArray()) return std::nullopt;
  state.page = std::int16_t(*page);
  state.folder = object["folder"].toString();
  state.grid = *grid;
  state.cell = *cell;
  state.filled = std::int16_t(*filled);
  for (const QJsonValue& entry : object["cells"].toArray()) {
    const auto index = whole(entry["cell"], 0, *filled - 1);
    const QString path = entry["file"].toString();
    if (!index || path.isEmpty()) return std::nullopt;
    state.cells << PlacedCell{*index, path, {}, {}};
  }
  return state;
}

}  // namespace

QString pageStatePath() {
  const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pixquilt"), QStringLiteral("Pixquilt"));
  // QSettings is used only for its file name, so the state file shares the settings' directory in
  // the platform's user-scope location.
  return QFileInfo(settings.fileName()).absoluteDir().filePath(QString::fromLatin1(kFileName));
}

QString writePageState(const QString& path, const PageState& state) {
  QJsonArray cells;
  for (const PlacedCell& cell : state.cells) cells.append(QJsonObject{{"cell", cell.index}, {"file", cell.path}});
  const QJsonObject object{{"page", state.page},
                           {"folder", state.folder},
                           {"grid", pair("columns", state.grid.width(), "rows", state.grid.height())},
                           {"cell", pair("width", state.cell.width(), "height", state.cell.height())},
                           {"filled", state.filled},
                           {"cells", cells}};
  const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Indented);
  // The directory is created first, since on a first run the settings directory may not exist yet.
  QFileInfo(path).absoluteDir().mkpath(QStringLiteral("."));
  return replaceFile(path, [&](FileSink& sink) { return sink.write(json); });
}

PageStateRead readPageState(const QString& path) {
  QFile file(path);
  if (!file.exists()) return {};
  if (!file.open(QIODevice::ReadOnly)) return {std::nullopt, live_texts::keptPageUnreadable(path, file.errorString())};
  // The size is checked after opening, so an oversized file is refused before readAll loads it;
  // the limit is 4 << 20, that is 4,194,304 bytes.
  if (file.size() > kSizeLimit) return {std::nullopt, live_texts::keptPageUnreadable(path, reason_texts::system(EFBIG))};
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError)
    return {std::nullopt, live_texts::keptPageUnreadable(path, error.errorString())};
  const std::optional<PageState> state = document.isObject() ? stateFrom(document.object()) : std::nullopt;
  if (!state) return {std::nullopt, live_texts::keptPageUnreadable(path, live_texts::notAKeptPage())};
  return {state, {}};
}

// The result of remove is ignored, so a file that is absent or cannot be removed leaves nothing to
// report.
void forgetPageState(const QString& path) { QFile::remove(path); }

#include "batch/BatchOptions.h"

#include "app/Language.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

namespace {

const QString kBatch = QStringLiteral("batch");

// A whole number in [low, high], or nullopt.
std::optional<int> wholeNumber(const QString& text, int low, int high) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok || value < low || value > high) return std::nullopt;
  return value;
}

// "WIDTHxHEIGHT", each 1..32767 as every grid field holds it.
std::optional<QSize> pair(const QString& text) {
  static const QRegularExpression shape(QStringLiteral("^(\\d+)[xX](\\d+)$"));
  const QRegularExpressionMatch match = shape.match(text);
  if (!match.hasMatch()) return std::nullopt;
  const auto first = wholeNumber(match.captured(1), 1, 32767);
  const auto second = wholeNumber(match.captured(2), 1, 32767);
  if (!first || !second) return std::nullopt;
  return QSize(*first, *second);
}

struct Reader {
  const QCommandLineParser& parser;
  QStringList problems;

  template <typename T, typename Parse>
  std::optional<T> value(const QString& name, Parse parse, const QString& expected) {
    if (!parser.isSet(name)) return std::nullopt;
    const QString text = parser.value(name);
    std::optional<T> parsed = parse(text);
    if (!parsed) problems << QStringLiteral("--%1 %2: expected %3").arg(name, text, expected);
    return parsed;
  }
  std::optional<int> number(const QString& name, int low, int high) {
    return value<int>(name, [&](const QString& text) { return wholeNumber(text, low, high); },
                      QStringLiteral("a whole number from %1 to %2").arg(low).arg(high));
  }
};

}  // namespace

bool asksForBatch(const QStringList& arguments) {
  for (const QString& argument : arguments.mid(1)) {
    if (argument == QStringLiteral("--")) return false;
    if (argument == QStringLiteral("--batch")) return true;
  }
  return false;
}

BatchCommand parseBatchCommand(const QStringList& arguments, int defaultThreads, const QString& relativeTo) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Composes pages from the pictures given, as a drop onto the window with automatic saving would, "
      "without a window. Options override the stored settings for this run only.\n"
      "Exit status: 0 all placed and saved; 1 some files could not be read or only in part (listed; the pages are still "
      "written); 2 a page could not be written (the run stops there); 64 a usage error."));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  parser.addOptions({
      {kBatch, QStringLiteral("Run without a window.")},
      {QStringLiteral("size"), QStringLiteral("Page size in pixels; the cells follow from the grid."), QStringLiteral("WxH")},
      {QStringLiteral("cell"), QStringLiteral("Cell size in pixels; the page follows from the grid."), QStringLiteral("WxH")},
      {QStringLiteral("grid"), QStringLiteral("Columns x rows."), QStringLiteral("CxR")},
      {QStringLiteral("format"), QStringLiteral("Page format: jpg or bmp."), QStringLiteral("jpg|bmp")},
      {QStringLiteral("quality"), QStringLiteral("JPEG quality, 0 to 100."), QStringLiteral("N")},
      {QStringLiteral("out"), QStringLiteral("Folder for the pages (default: the current folder)."), QStringLiteral("DIR")},
      {QStringLiteral("name"), QStringLiteral("Base name of the page files."), QStringLiteral("BASE")},
      {QStringLiteral("digits"), QStringLiteral("Digits of the page number, 1 to 5."), QStringLiteral("N")},
      {QStringLiteral("first-page"), QStringLiteral("Number of the first page (default 1)."), QStringLiteral("N")},
      {QStringLiteral("overwrite"), QStringLiteral("Replace existing page files (default: stop instead).")},
      {QStringLiteral("threads"), QStringLiteral("Decoding threads (default: one per core)."), QStringLiteral("N")},
      {QStringLiteral("quiet"), QStringLiteral("No progress bar.")},
      {QStringLiteral("lang"), QStringLiteral("Language of the messages and of the reasons: en (the default) or ja."),
       QStringLiteral("en|ja")},
  });
  parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Pictures, or folders standing for the pictures in them."),
                               QStringLiteral("FILE|FOLDER..."));

  BatchCommand command;
  if (!parser.parse(arguments)) return {BatchCommand::Kind::UsageError, {}, parser.errorText()};
  if (parser.isSet(help)) return {BatchCommand::Kind::Help, {}, parser.helpText()};
  if (parser.isSet(version)) return {BatchCommand::Kind::Version, {}, QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion()};

  Reader read{parser, {}};
  BatchOptions& options = command.options;
  options.pageSize = read.value<QSize>(QStringLiteral("size"), pair, QStringLiteral("WIDTHxHEIGHT, each 1 to 32767"));
  options.cellSize = read.value<QSize>(QStringLiteral("cell"), pair, QStringLiteral("WIDTHxHEIGHT, each 1 to 32767"));
  options.grid = read.value<QSize>(QStringLiteral("grid"), pair, QStringLiteral("COLUMNSxROWS, each 1 to 32767"));
  options.bmp = read.value<bool>(QStringLiteral("format"), [](const QString& text) -> std::optional<bool> {
    if (text.compare(QStringLiteral("jpg"), Qt::CaseInsensitive) == 0) return false;
    if (text.compare(QStringLiteral("bmp"), Qt::CaseInsensitive) == 0) return true;
    return std::nullopt;
  }, QStringLiteral("jpg or bmp"));
  options.quality = read.number(QStringLiteral("quality"), 0, 100);
  options.digits = read.number(QStringLiteral("digits"), 1, 5);
  options.firstPage = read.number(QStringLiteral("first-page"), 1, 32767);
  options.threads = read.number(QStringLiteral("threads"), 1, 256).value_or(std::max(1, defaultThreads));
  if (parser.isSet(QStringLiteral("name"))) {
    options.baseName = parser.value(QStringLiteral("name"));
    if (options.baseName->isEmpty()) read.problems << QStringLiteral("--name: the base name is empty");
  }
  const auto absolute = [&](const QString& path) {
    if (relativeTo.isEmpty() && QDir::isRelativePath(path))
      read.problems << QStringLiteral("%1: a relative path needs the current folder, which cannot be found (was it deleted?)")
                           .arg(path);
    return QDir::cleanPath(QDir(relativeTo).absoluteFilePath(path));
  };
  options.outFolder = absolute(parser.isSet(QStringLiteral("out")) ? parser.value(QStringLiteral("out")) : QStringLiteral("."));
  if (parser.isSet(QStringLiteral("lang")) && !languageFromCode(parser.value(QStringLiteral("lang"))))
    read.problems << QStringLiteral("--lang %1: expected en or ja").arg(parser.value(QStringLiteral("lang")));
  options.overwrite = parser.isSet(QStringLiteral("overwrite"));
  options.quiet = parser.isSet(QStringLiteral("quiet"));
  for (const QString& input : parser.positionalArguments()) options.inputs << absolute(input);

  if (options.pageSize && options.cellSize) read.problems << QStringLiteral("give --size or --cell, not both");
  if (options.inputs.isEmpty()) read.problems << QStringLiteral("no files or folders given");
  if (!read.problems.isEmpty()) return {BatchCommand::Kind::UsageError, {}, read.problems.join(u'\n')};
  return command;
}

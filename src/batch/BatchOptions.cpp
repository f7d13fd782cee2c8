/*
 * Turns the argument list into a BatchCommand. Every flag from batchFlags is registered with
 * QCommandLineParser; a parse error, help or version returns at once. Values are then read through
 * Reader, which leaves a bad value unset and records a problem for it. Once all values are read,
 * conflicting combinations are checked, and any problem turns the whole command into a usage error
 * listing every message. The helpers at the end look up schema values and work out the page size
 * the run asks for.
 */
#include "batch/BatchOptions.h"

#include "platform/Language.h"
#include "batch/BatchFlags.h"
#include "batch/BatchTexts.h"
#include "engine/page/PaperSizes.h"
#include "platform/NumberText.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

namespace {

// A whole number in [low, high], or nullopt; typed in either width.
std::optional<int> wholeNumber(const QString& text, int low, int high) {
  // Full-width digits are turned into ASCII first; an empty or non-numeric text fails toInt.
  bool ok = false;
  const int value = number_text::asciiForms(text).toInt(&ok);
  if (!ok || value < low || value > high) return std::nullopt;
  return value;
}

// "WIDTHxHEIGHT", each 1..32767 as every grid field holds it.
std::optional<QSize> pair(const QString& text) {
  // Anchored on both ends, with x in either case. "640x480" gives 640 by 480, while "0x480"
  // matches but fails the 1..32767 range.
  static const QRegularExpression shape(QStringLiteral("^(\\d+)[xX](\\d+)$"));
  const QRegularExpressionMatch match = shape.match(number_text::asciiForms(text));
  if (!match.hasMatch()) return std::nullopt;
  const auto first = wholeNumber(match.captured(1), 1, 32767);
  const auto second = wholeNumber(match.captured(2), 1, 32767);
  if (!first || !second) return std::nullopt;
  return QSize(*first, *second);
}

// Collects every problem instead of stopping at the first, so one usage error can report all bad
// values at once.
struct Reader {
  const QCommandLineParser& parser;
  QStringList problems;

  template <typename T, typename Parse>
  std::optional<T> value(const QString& name, Parse parse, const QString& expected) {
    // An absent flag gives nullopt with no problem, so the stored setting stays in force.
    if (!parser.isSet(name)) return std::nullopt;
    const QString text = parser.value(name);
    std::optional<T> parsed = parse(text);
    if (!parsed) problems << batch_texts::badValue(name, text, expected);
    return parsed;
  }
  std::optional<int> number(const QString& name, int low, int high) {
    return value<int>(name, [&](const QString& text) { return wholeNumber(text, low, high); },
                      batch_texts::wholeNumber(low, high));
  }
};

// What a value of the row looks like, for the message that refuses another.
QString expectedValue(const OptionRow& row) {
  // Kinds not listed get an empty description.
  switch (row.kind) {
    case OptionRow::Kind::Whole: return batch_texts::wholeNumber(row.minimum, row.maximum);
    case OptionRow::Kind::Length: return batch_texts::lengthExpected(row.minimum, row.maximum);
    case OptionRow::Kind::Colour: return batch_texts::colourExpected();
    case OptionRow::Kind::Choice: return batch_texts::oneOf(QString::fromLatin1(row.valueName));
    default: return {};
  }
}

}  // namespace

void giveOption(BatchOptions& options, const char* key, const QString& text) {
  options.pageOptions << BatchOptions::OptionValue{optionRow(key), text};
}

// Rows are compared by pointer, and the first value given for the key wins.
std::optional<QString> givenOption(const BatchOptions& options, const char* key) {
  const OptionRow* row = optionRow(key);
  for (const BatchOptions::OptionValue& given : options.pageOptions)
    if (given.row == row) return given.text;
  return std::nullopt;
}

std::optional<QSize> requestedPageSize(const BatchOptions& options) {
  // Paper takes precedence over --size; the resolution falls back to the default dpi.
  if (!options.paper) return options.pageSize;
  return paper_sizes::pixels(*options.paper, options.dpi.value_or(paper_sizes::kDefaultDpi));
}

// Skips the program name and stops at "--", so a "--batch" after it is treated as a file name.
bool asksForBatch(const QStringList& arguments) {
  for (const QString& argument : arguments.mid(1)) {
    if (argument == QStringLiteral("--")) return false;
    if (argument == QStringLiteral("--batch")) return true;
  }
  return false;
}

BatchCommand parseBatchCommand(const QStringList& arguments, int defaultThreads, const QString& relativeTo) {
  QCommandLineParser parser;
  parser.setApplicationDescription(batch_texts::description());
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  for (const BatchFlag& flag : batchFlags()) parser.addOption({flag.names, flag.help, flag.valueName});
  parser.addPositionalArgument(QStringLiteral("files"), batch_texts::filesArgument(), QStringLiteral("FILE|FOLDER..."));

  BatchCommand command;
  // A parse error reports only the parser's own message; none of the values are read.
  if (!parser.parse(arguments)) return {BatchCommand::Kind::UsageError, {}, parser.errorText()};
  if (parser.isSet(help)) return {BatchCommand::Kind::Help, {}, parser.helpText()};
  if (parser.isSet(version)) return {BatchCommand::Kind::Version, {}, QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion()};

  Reader read{parser, {}};
  BatchOptions& options = command.options;
  options.pageSize = read.value<QSize>(QStringLiteral("size"), pair, batch_texts::widthByHeight());
  options.cellSize = read.value<QSize>(QStringLiteral("cell"), pair, batch_texts::widthByHeight());
  options.grid = read.value<QSize>(QStringLiteral("grid"), pair, batch_texts::columnsByRows());
  options.format = read.value<PageFormat>(QStringLiteral("format"), pageFormatFromKey, batch_texts::pageFormats());
  options.quality = read.number(QStringLiteral("quality"), 0, 100);
  options.digits = read.number(QStringLiteral("digits"), 1, 5);
  options.firstPage = read.number(QStringLiteral("first-page"), 1, 32767);
  // Defaults to the caller's thread count, raised to at least 1.
  options.threads = read.number(QStringLiteral("threads"), 1, 256).value_or(std::max(1, defaultThreads));
  for (const OptionRow& row : optionSchema()) {
    const QString flag = QString::fromLatin1(row.flag);
    if (!*row.flag || !parser.isSet(flag)) continue;
    // A switch row has an empty value name and is given the text "1".
    const QString given = *row.valueName ? parser.value(flag) : QStringLiteral("1");
    PageOptions tried;
    // Tries the value on a throwaway PageOptions, so a bad value is refused now rather than during
    // the run. Only the text is kept.
    if (row.take(tried, given))
      options.pageOptions << BatchOptions::OptionValue{&row, given};
    else
      read.problems << batch_texts::badValue(flag, given, expectedValue(row));
  }
  options.paper = read.value<QString>(QStringLiteral("paper"), [](const QString& name) -> std::optional<QString> {
    // A paper name counts as known when its size in millimetres can be looked up.
    if (!paper_sizes::millimetres(name)) return std::nullopt;
    return name;
  }, batch_texts::paperExpected(paper_sizes::paperNames().join(u' ')));
  const OptionRow& dpi = *optionRow("Dpi");
  // The bounds come from the schema's Dpi row, with the minimum raised to 1.
  options.dpi = read.number(QStringLiteral("dpi"), std::max(dpi.minimum, 1), dpi.maximum);
  if (parser.isSet(QStringLiteral("name"))) {
    options.baseName = parser.value(QStringLiteral("name"));
    // A flag given as an empty name is refused, since pages need a base name.
    if (options.baseName->isEmpty()) read.problems << batch_texts::emptyBaseName();
  }
  // Records a problem for a relative path when there is no current folder, but still returns a
  // cleaned path, so reading continues.
  const auto absolute = [&](const QString& path) {
    if (relativeTo.isEmpty() && QDir::isRelativePath(path))
      read.problems << batch_texts::relativePathWithoutCurrentFolder(path);
    return QDir::cleanPath(QDir(relativeTo).absoluteFilePath(path));
  };
  // Without --out, "." resolves to relativeTo itself.
  options.outFolder = absolute(parser.isSet(QStringLiteral("out")) ? parser.value(QStringLiteral("out")) : QStringLiteral("."));
  // --lang is only checked here and not stored in the options.
  if (parser.isSet(QStringLiteral("lang")) && !languageFromCode(parser.value(QStringLiteral("lang"))))
    read.problems << batch_texts::badValue(QStringLiteral("lang"), parser.value(QStringLiteral("lang")), batch_texts::enOrJa());
  options.order = read.value<DropOptions::Order>(QStringLiteral("sort"), dropOrderFromName, batch_texts::sortOrders());
  options.reverse = parser.isSet(QStringLiteral("reverse"));
  options.recursive = parser.isSet(QStringLiteral("recursive"));
  options.pageIndex = parser.isSet(QStringLiteral("index"));
  if (parser.isSet(QStringLiteral("watch"))) options.watchFolder = absolute(parser.value(QStringLiteral("watch")));
  options.overwrite = parser.isSet(QStringLiteral("overwrite"));
  options.quiet = parser.isSet(QStringLiteral("quiet"));
  for (const QString& input : parser.positionalArguments()) options.inputs << absolute(input);

  if (options.pageSize && options.cellSize) read.problems << batch_texts::sizeAndCellTogether();
  if (options.paper && (options.pageSize || options.cellSize)) read.problems << batch_texts::paperAndSizeTogether();
  // Refused when the paper has no size at the resolution, or when either side exceeds 32767
  // pixels, the limit of the grid fields.
  if (const auto page = requestedPageSize(options); options.paper && (!page || page->width() > 32767 || page->height() > 32767))
    read.problems << batch_texts::paperTooLarge(*options.paper, options.dpi.value_or(paper_sizes::kDefaultDpi));
  if (options.inputs.isEmpty() && !options.watchFolder) read.problems << batch_texts::noInputs();
  // Any problem discards all the options read; the messages are joined by line breaks.
  if (!read.problems.isEmpty()) return {BatchCommand::Kind::UsageError, {}, read.problems.join(u'\n')};
  return command;
}

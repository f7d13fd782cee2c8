/*
 * Builds the list of flags that the command-line parser registers and that the help, man page and
 * completions are made from. The fixed flags come first, then one flag for each option-schema row
 * that has a flag name, then the paper flag through the watch flag. Separately, the help and
 * version flags are recovered from the help text of a throwaway QCommandLineParser.
 */
#include "batch/BatchFlags.h"

#include "batch/BatchTexts.h"
#include "engine/options/OptionSchema.h"
#include "engine/page/PaperSizes.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace {

// A value name that lists its values ("en|ja") is also the flag's choices.
BatchFlag flag(const char* name, const char* valueName, const QString& help, QStringList choices = {}) {
  // The choices are derived from the value name. For example, "jpg|bmp|png|webp|tif|pdf" gives six
  // choices, while "WxH" or "N" gives none.
  const QString value = QString::fromLatin1(valueName);
  if (choices.isEmpty() && value.contains(u'|')) choices = value.split(u'|');
  // Each of these flags carries a single long name; none of them gets a one-letter name.
  return {{QString::fromLatin1(name)}, value, help, choices};
}

}  // namespace

QList<BatchFlag> batchFlags() {
  QList<BatchFlag> flags{
      flag("batch", "", batch_texts::batchOption()),
      flag("size", "WxH", batch_texts::sizeOption()),
      flag("cell", "WxH", batch_texts::cellOption()),
      flag("grid", "CxR", batch_texts::gridOption()),
      flag("format", "jpg|bmp|png|webp|tif|pdf", batch_texts::formatOption()),
      flag("quality", "N", batch_texts::qualityOption()),
      flag("out", "DIR", batch_texts::outOption()),
      flag("name", "BASE", batch_texts::nameOption()),
      flag("digits", "N", batch_texts::digitsOption()),
      flag("first-page", "N", batch_texts::firstPageOption()),
  };
  // A row whose flag is an empty string has no command-line form and is left out.
  for (const OptionRow& row : optionSchema())
    if (*row.flag) flags << flag(row.flag, row.valueName, row.help());
  // The paper flag passes its choices explicitly, because its value name "NAME" holds no '|'. The
  // help lists the plain paper names separated by spaces.
  flags << flag("paper", "NAME", batch_texts::paperOption(paper_sizes::paperNames().join(u' ')),
                paper_sizes::paperNamesBothWays())
        << flag("dpi", "N", batch_texts::dpiOption())
        << flag("overwrite", "", batch_texts::overwriteOption())
        << flag("threads", "N", batch_texts::threadsOption())
        << flag("quiet", "", batch_texts::quietOption())
        << flag("lang", "en|ja", batch_texts::langOption())
        << flag("sort", "given|name|date|mtime", batch_texts::sortOption())
        << flag("reverse", "", batch_texts::reverseOption())
        << flag("recursive", "", batch_texts::recursiveOption())
        << flag("index", "", batch_texts::indexOption())
        << flag("watch", "DIR", batch_texts::watchOption());
  return flags;
}

QList<BatchFlag> helpAndVersionFlags() {
  // Qt keeps the options it adds to itself; its help is the one place that lists them all.
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addVersionOption();
  // Matches an option line of the help: two spaces, then text starting with '-', taken lazily up
  // to a run of two or more spaces, then the description. "  -h, --help  Displays…" yields "-h,
  // --help" and the description. Wrapped continuation lines are indented further, so they do not
  // match, and only the first line of a long description is kept.
  static const QRegularExpression optionLine(QStringLiteral("^  (-\\S.*?)  +(\\S.*)$"));
  QList<BatchFlag> flags;
  for (const QString& line : parser.helpText().split(u'\n')) {
    const QRegularExpressionMatch match = optionLine.match(line);
    if (!match.hasMatch()) continue;
    QStringList names;
    for (const QString& name : match.captured(1).split(QStringLiteral(", ")))
      names << name.sliced(name.startsWith(QStringLiteral("--")) ? 2 : 1);
    flags << BatchFlag{names, {}, match.captured(2), {}};
  }
  return flags;
}

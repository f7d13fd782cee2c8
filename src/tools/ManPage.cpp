#include "tools/ManPage.h"

#include "tools/ProgramCommandLine.h"

#include <QStringList>

namespace {

// Text as troff prints it: its escape character and dashes spelled out (a plain '-' may become a
// hyphen, and an option copied from the page would not work), every other character beyond ASCII
// by its code point, which needs no input encoding.
QString escaped(const QString& text) {
  QString troff;
  for (const char32_t c : text.toUcs4()) {
    if (c == U'\\')
      troff += QStringLiteral("\\e");
    else if (c == U'-')
      troff += QStringLiteral("\\-");
    else if (c < 0x80)
      troff += QChar(c);
    else
      troff += QStringLiteral("\\[u%1]").arg(QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
  }
  return troff;
}

// Lines of running text: a line troff would read as a request starts with a zero-width space.
QString textLines(const QString& text, const QString& between) {
  QStringList lines;
  for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
    const QString body = escaped(line.trimmed());
    lines << (body.startsWith(u'.') || body.startsWith(u'\'') ? QStringLiteral("\\&") + body : body);
  }
  return lines.join(u'\n' + between + u'\n') + u'\n';
}

QString dashes(const QString& name) { return name.size() == 1 ? QStringLiteral("\\-") : QStringLiteral("\\-\\-"); }

// "-h, --help" or "--size WxH", in bold and italics; the names parted by separator.
QString usage(const BatchFlag& flag, const QString& separator) {
  QStringList names;
  for (const QString& name : flag.names) names << QStringLiteral("\\fB%1%2\\fR").arg(dashes(name), escaped(name));
  QString text = names.join(separator);
  if (!flag.valueName.isEmpty()) text += QStringLiteral(" \\fI%1\\fR").arg(escaped(flag.valueName));
  return text;
}

}  // namespace

QString manPage(const ProgramCommandLine& line) {
  QString summary = line.summary.trimmed();
  if (summary.endsWith(u'.')) summary.chop(1);
  QString page = QStringLiteral(".\\\" Made from the program's command line when it was built.\n");
  page += QStringLiteral(".TH PIXQUILT 1 \"\" \"Pixquilt %1\" \"User Commands\"\n").arg(escaped(line.version));
  page += QStringLiteral(".SH NAME\npixquilt \\- %1\n").arg(escaped(summary));
  page += QStringLiteral(".SH SYNOPSIS\n.B pixquilt\n");
  for (const BatchFlag& flag : line.window)
    if (flag.names.last() != u"batch") page += QStringLiteral("[%1]\n").arg(usage(flag, QStringLiteral("|")));
  page += QStringLiteral("[\\fIFILE\\fR|\\fIFOLDER\\fR]...\n.br\n.B pixquilt \\-\\-batch\n");
  page += QStringLiteral("[\\fIOPTION\\fR]... \\fIFILE\\fR|\\fIFOLDER\\fR...\n");
  page += QStringLiteral(".SH DESCRIPTION\n") + textLines(line.summary, QStringLiteral(".PP"));
  page += QStringLiteral(".PP\n") + textLines(line.batchDescription, QStringLiteral(".PP"));
  page += QStringLiteral(".SH OPTIONS\n");
  for (const BatchFlag& flag : line.batch)
    page += QStringLiteral(".TP\n%1\n").arg(usage(flag, QStringLiteral(", "))) + textLines(flag.help, QStringLiteral(".br"));
  return page;
}

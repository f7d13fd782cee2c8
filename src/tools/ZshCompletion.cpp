#include "tools/ZshCompletion.h"

#include "tools/CompletionWords.h"
#include "tools/ProgramCommandLine.h"

#include <QStringList>

namespace {

// Text inside an _arguments definition, where brackets, colons and backslashes are its own; in
// a list of choices, spaces and parentheses too.
QString escapedText(const QString& text, const QString& special = QStringLiteral("\\[]:")) {
  QString escaped;
  for (const QChar c : text.simplified()) {
    if (special.contains(c)) escaped += u'\\';
    escaped += c;
  }
  return escaped;
}

// What follows the flag's name in its definition: its help, and for a value what completes it.
QString valueDefinition(const BatchFlag& flag) {
  const QString help = QStringLiteral("[%1]").arg(escapedText(flag.help));
  const QString value = QStringLiteral("=%1:%2:").arg(help, escapedText(flag.valueName));
  switch (valueCompletion(flag)) {
    case ValueCompletion::None: return help;
    case ValueCompletion::Choices: {
      QStringList choices;
      for (const QString& choice : flag.choices) choices << escapedText(choice, QStringLiteral("\\[]:() "));
      return value + u'(' + choices.join(u' ') + u')';
    }
    case ValueCompletion::Folder: return value + QStringLiteral("_files -/");
    case ValueCompletion::Typed: return value + u' ';
  }
  return help;
}

QString definitions(const QList<BatchFlag>& flags) {
  QStringList lines;
  for (const BatchFlag& flag : flags) {
    const QStringList names = typedNames(flag);
    for (const QString& name : names) {
      // A flag's long and short names exclude each other, and it is given once.
      const QString excluded = names.size() > 1 ? QStringLiteral("(%1)").arg(names.join(u' ')) : QString();
      lines << QStringLiteral("    %1").arg(shellQuoted(excluded + name + valueDefinition(flag)));
    }
  }
  return lines.join(QStringLiteral(" \\\n"));
}

}  // namespace

QString zshCompletion(const ProgramCommandLine& line) {
  return QStringLiteral(R"(#compdef pixquilt
# zsh completion for pixquilt. Made from the program's command line when it was built.
local -a flags
if (( ${words[(I)--batch]} )); then
  flags=(
%1
  )
else
  flags=(
%2
  )
fi
_arguments -S $flags '*::_files'
)")
      .arg(definitions(line.batch), definitions(line.window));
}

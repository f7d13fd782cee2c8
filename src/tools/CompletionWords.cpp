/*
 * Shared helpers for shell completions: quoting, typed flag names and kinds of value.
 */
#include "tools/CompletionWords.h"

#include "batch/BatchFlags.h"

QString shellQuoted(const QString& text) {
  QString quoted = text;
  // Each ' becomes '\'', which closes the quote, adds an escaped quote and reopens it: it's
  // becomes 'it'\''s'.
  return u'\'' + quoted.replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

QStringList typedNames(const BatchFlag& flag) {
  QStringList typed;
  // One-letter names get a single dash.
  for (const QString& name : flag.names) typed << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
  return typed;
}

ValueCompletion valueCompletion(const BatchFlag& flag) {
  if (flag.valueName.isEmpty()) return ValueCompletion::None;
  if (!flag.choices.isEmpty()) return ValueCompletion::Choices;
  if (flag.valueName == u"DIR") return ValueCompletion::Folder;
  return ValueCompletion::Typed;
}

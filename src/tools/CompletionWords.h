#pragma once

#include <QString>
#include <QStringList>

struct BatchFlag;

// What the shell completions share: words quoted for a shell, and what a flag's value completes to.

// The text as one word of sh, bash or zsh, in single quotes.
QString shellQuoted(const QString& text);
// "--size" or "-h": each name of the flag as typed.
QStringList typedNames(const BatchFlag& flag);

enum class ValueCompletion {
  None,     // a switch: no value follows
  Choices,  // one of the flag's choices
  Folder,   // a folder's path
  Typed,    // anything the user types (a number, a colour, a template): nothing to offer
};
ValueCompletion valueCompletion(const BatchFlag& flag);

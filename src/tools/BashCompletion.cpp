/*
 * Generates a bash completion script from the program's command-line tables by filling the flag
 * words and value completions into a fixed shell template.
 */
#include "tools/BashCompletion.h"

#include "tools/CompletionWords.h"
#include "tools/ProgramCommandLine.h"

#include <QStringList>

namespace {

QString wordList(const QList<BatchFlag>& flags) {
  QStringList words;
  for (const BatchFlag& flag : flags) words << typedNames(flag);
  // Quoted once as a whole, so compgen -W gets all the names as one word list.
  return shellQuoted(words.join(u' '));
}

// One branch of the case on the word before the cursor: what the flag's value completes to.
QString valueBranch(const BatchFlag& flag) {
  // Bash case patterns joined with |, such as '-s|--size', so any spelling of the flag selects the
  // branch.
  const QString pattern = typedNames(flag).join(u'|');
  switch (valueCompletion(flag)) {
    case ValueCompletion::None: return {};
    case ValueCompletion::Choices:
      return QStringLiteral("    %1) mapfile -t COMPREPLY < <(compgen -W %2 -- \"$cur\"); return ;;\n")
          .arg(pattern, shellQuoted(flag.choices.join(u' ')));
    case ValueCompletion::Folder:
      return QStringLiteral("    %1) mapfile -t COMPREPLY < <(compgen -d -- \"$cur\"); return ;;\n").arg(pattern);
    // Typed values get an empty reply, so bash offers neither flags nor file names there.
    case ValueCompletion::Typed: return QStringLiteral("    %1) COMPREPLY=(); return ;;\n").arg(pattern);
  }
  return {};
}

}  // namespace

QString bashCompletion(const ProgramCommandLine& line) {
  QString values;
  for (const BatchFlag& flag : line.batch) values += valueBranch(flag);
  // %1 takes the value branches, %2 the batch flags and %3 the window's flags; batch flags are
  // offered only once --batch appears before the cursor and before any --, and file names are
  // offered otherwise.
  return QStringLiteral(R"(# bash completion for pixquilt. Made from the program's command line when it was built.
_pixquilt() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev= word batch=0 ended=0
  ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD-1]}
  # bash splits "--format=jpg" into three words.
  if [[ $cur == = ]]; then
    cur=
  elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then
    prev=${COMP_WORDS[COMP_CWORD-2]}
  fi
  for word in "${COMP_WORDS[@]:1:COMP_CWORD-1}"; do
    [[ $word == -- ]] && ended=1
    [[ $word == --batch ]] && ((!ended)) && batch=1
  done
  if ((!ended)); then
    case $prev in
%1    esac
    if [[ $cur == -* ]]; then
      if ((batch)); then
        mapfile -t COMPREPLY < <(compgen -W %2 -- "$cur")
      else
        mapfile -t COMPREPLY < <(compgen -W %3 -- "$cur")
      fi
      return
    fi
  fi
  mapfile -t COMPREPLY < <(compgen -f -- "$cur")
}
complete -o filenames -F _pixquilt pixquilt
)")
      .arg(values, wordList(line.batch), wordList(line.window));
}

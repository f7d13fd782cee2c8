#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One option of the --batch command line: what its parser reads, its help shows, and the man
// page and shell completions made from it at build time list.
struct BatchFlag {
  QStringList names;    // without dashes, a one-letter name first ("h", "help")
  QString valueName;    // the value in the help ("N", "DIR"); empty for a switch
  QString help;         // in the language installed when the list was made
  QStringList choices;  // every value the flag takes, when there are few; empty otherwise
};

// The program's own flags, those of the option schema among them, in the order the help lists
// them. Help and version are not among them: the parser adds those itself.
QList<BatchFlag> batchFlags();

// The flags QCommandLineParser adds for help and version, as its own help names and describes
// them.
QList<BatchFlag> helpAndVersionFlags();

#pragma once

#include <QFile>
#include <QSet>
#include <QString>

#include <optional>

// The names of the files a watch has dealt with (placed, found unreadable, left alone at its first
// start, or written there by the run itself), kept beside its state so a later start of the same
// watch knows what arrived while it was stopped. One line per name, appended as each is dealt
// with: a stop at any moment, a crash included, loses at most the line being written, and a line
// cut short is not read back. Names are kept as the bytes the file system has them, so a name that
// is not UTF-8 is known again and never taken for another; the folder is named by its canonical
// path, so a watch of it through a link is the same watch.
class WatchJournal {
 public:
  // The names recorded for folder at path; nullopt when there is no journal, or it is another
  // folder's or unreadable (the watch then starts afresh).
  static std::optional<QSet<QString>> read(const QString& path, const QString& folder);

  // Opens the journal for appending; afresh (emptied) or carrying on. The reason on failure.
  QString open(const QString& path, const QString& folder, bool afresh);
  // Records a file of the folder by its name (its path relative to the folder); the reason when
  // the line could not be written whole.
  QString record(const QString& name);

  // How a watch of folder starts when it has no journal: the pictures there now are left alone
  // for good (a first start), placed, or, when the watch kept a page that outlived its journal,
  // known up to the moment that page was written and placed from then on.
  struct Fresh {
    bool placeExisting = false;
    qint64 keptPageWrittenNs = -1;  // the kept page's modification time; -1 when there is none
  };
  // Opens the journal of a watch of folder as it starts: carried on when there is one for that
  // folder, with the names it holds; else afresh, as fresh says.
  struct Start {
    QSet<QString> known;
    bool carriedOn = false;
    qsizetype leftAlone = 0;
    QString problem;  // the journal cannot be kept: the watch must not start
  };
  Start start(const QString& path, const QString& folder, const Fresh& fresh);

 private:
  QFile file_;
};

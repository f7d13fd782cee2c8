#pragma once

#include <QFile>
#include <QSet>
#include <QString>

#include <optional>

// The names of the files a watch has dealt with (placed, found unreadable, left alone at its first
// start, or written there by the run itself), kept beside its state so a later start of the same
// watch knows what arrived while it was stopped. One line per name, appended as each is dealt
// with: a stop at any moment, a crash included, loses at most the line being written, and a line
// cut short is not read back.
class WatchJournal {
 public:
  // The names recorded for folder at path; nullopt when there is no journal, or it is another
  // folder's or unreadable (the watch then starts afresh).
  static std::optional<QSet<QString>> read(const QString& path, const QString& folder);

  // Opens the journal for appending; afresh (emptied) or carrying on. The reason on failure.
  QString open(const QString& path, const QString& folder, bool afresh);
  // Records a file of the folder by its name (its path relative to the folder).
  void record(const QString& name);

  // Opens the journal of a watch of folder as it starts: carried on when there is one for that
  // folder, with the names it holds; else afresh, where the pictures there now are recorded as
  // left alone for good, unless they are to be placed first.
  struct Start {
    QSet<QString> known;
    bool carriedOn = false;
    qsizetype leftAlone = 0;
  };
  Start start(const QString& path, const QString& folder, bool placeExisting);

 private:
  QFile file_;
};

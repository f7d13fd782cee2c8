#pragma once

#include "engine/page/PlacedCell.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class PageQuestions;

enum class SaveOutcome { Written, OverwriteDeclined, Failed };

// Where files of pages go and what they are called.
struct PageNaming {
  QString folder;  // as typed, with its trailing separator
  QString baseName;
  int digits = 1;  // the page number has at least this many, zeros in front
  bool overwrite = false;  // a file of the same name is replaced without asking

  // The file of one page, without its extension: folder, base name and padded page number.
  QString pageName(std::int16_t page) const;
  // A file of the pages first to last (a PDF), without its extension: the first page's name, a
  // hyphen and the last page's number, padded alike.
  QString rangeName(std::int16_t first, std::int16_t last) const;
};

// One page of a file written: its number and what its cells show.
struct PageRecord {
  std::int16_t number = 0;
  QList<PlacedCell> cells;
};

// A file a sink wrote and the pages it holds.
struct WrittenFile {
  QString path;
  QList<PageRecord> pages;
  bool document = false;  // a file of several pages by nature (a PDF), however many it holds
};

// The steps every file of pages goes through, whatever its format: refuse a name that would land
// outside the folder, ask before replacing what is there (a folder or a symbolic link of that
// name counts), write, and report. A file that could not be written is reported with its reason,
// and another folder may be chosen and tried, until it is written or the choice is declined.
class PageFiles {
 public:
  explicit PageFiles(PageQuestions& questions) : questions_(questions) {}

  PageNaming& naming() { return naming_; }
  const PageNaming& naming() const { return naming_; }
  PageQuestions& questions() { return questions_; }
  // The page being built when the run took up an earlier run's page: a file of its name can only
  // be that page as the earlier run saved it (partly filled at a stop, or full just before a
  // crash), and the page saved again replaces it without asking. None once the page is turned.
  void setOwnPage(std::optional<std::int16_t> page) { ownPage_ = page; }

  // Writes the file `nameOf` names in the current folder with `write`, which gives the reason
  // on failure. The path written goes to *written.
  using Namer = std::function<QString(const PageNaming&)>;
  using Writer = std::function<QString(const QString& path)>;
  SaveOutcome save(const Namer& nameOf, const Writer& write, QString* written = nullptr);

  // The folder changed after a failed write; the front end shows it.
  std::function<void(const QString& folder)> onFolderChanged;
  // A file was written.
  std::function<void(const QString& path)> onWritten;

 private:
  SaveOutcome saveOnce(const QString& path, const Writer& write);

  PageQuestions& questions_;
  PageNaming naming_;
  std::optional<std::int16_t> ownPage_;
};

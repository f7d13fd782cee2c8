/*
 * Names page files and runs each save. saveOnce checks the target, asks before replacing, writes
 * and signals. save repeats it in a folder the user picks for as long as writing fails, keeping
 * that folder in the naming so later pages use it too.
 */
#include "engine/sinks/PageFiles.h"

#include "engine/run/PageQuestions.h"
#include "engine/sinks/SaveTarget.h"
#include "platform/FilePathCommands.h"
#include "platform/NumberText.h"

#include <QDir>

namespace {

// A number longer than the digit count is kept whole: cutting its leading digits would give page
// 1000 the name of page 0 and let one saved page silently replace another.
QString padPageNumber(std::int16_t page, int digits) {
  const QString number = number_text::formatDecimal(page);
  if (number.size() >= digits) return number;
  // Page 7 with 3 digits: "0000007" cut to its last three is "007".
  return (QStringLiteral("000000") + number).right(digits);
}

}  // namespace

QString PageNaming::pageName(std::int16_t page) const { return folder + baseName + padPageNumber(page, digits); }

QString PageNaming::rangeName(std::int16_t first, std::int16_t last) const {
  return pageName(first) + u'-' + padPageNumber(last, digits);
}

SaveOutcome PageFiles::save(const Namer& nameOf, const Writer& write, QString* written) {
  QString path = nameOf(naming_);
  SaveOutcome outcome = saveOnce(path, write);
  // Only a failed write leads to asking for another folder; a declined overwrite ends the save at
  // once, and an empty answer gives up.
  while (outcome == SaveOutcome::Failed) {
    const QString folder = questions_.otherFolder(QDir::fromNativeSeparators(naming_.folder));
    if (folder.isEmpty()) return SaveOutcome::Failed;
    // The folder is stored with its trailing separator, as pageName joins it straight to the base
    // name.
    naming_.folder = AddBackslash(QDir::toNativeSeparators(folder));
    if (onFolderChanged) onFolderChanged(naming_.folder);
    path = nameOf(naming_);
    outcome = saveOnce(path, write);
  }
  if (outcome == SaveOutcome::Written && written) *written = path;
  return outcome;
}

SaveOutcome PageFiles::saveOnce(const QString& path, const Writer& write) {
  const auto fail = [&](const QString& reason) {
    questions_.saveFailed(path, reason);
    return SaveOutcome::Failed;
  };
  if (const QString problem = saveTargetProblem(naming_.baseName, path); !problem.isEmpty()) return fail(problem);
  // The dot after the name keeps page 1's file from matching page 10's when digits is 1: "…10.jpg"
  // starts with "…1" but not with "…1.".
  const bool own = ownPage_ && path.startsWith(naming_.pageName(*ownPage_) + u'.');
  // The user is asked only when something is there, overwriting is off and the path is not the
  // taken-up page's own file.
  if (somethingAt(path) && !naming_.overwrite && !own && !questions_.replaceFile(path)) return SaveOutcome::OverwriteDeclined;
  if (const QString failure = write(path); !failure.isEmpty()) return fail(failure);
  if (onWritten) onWritten(path);
  return SaveOutcome::Written;
}

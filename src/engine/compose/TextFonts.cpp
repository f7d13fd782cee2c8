/*
 * Finds installed font families whose names are near a typed one and builds the message for a
 * family that is not installed. Names are compared case-folded with spaces removed. A name
 * containing the typed one counts as distance 0; any other is measured by edit distance, and only
 * those within a third of the typed length are kept.
 */
#include "engine/compose/TextFonts.h"

#include "engine/options/OptionTexts.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <algorithm>
#include <vector>

namespace {

// "Noto Sans" and "notosans" fold to the same string.
QString folded(const QString& name) { return name.toCaseFolded().remove(u' '); }

// Levenshtein distance kept in a single row of b's length plus one: "kitten" and "sitting" are 3
// apart.
int editDistance(const QString& a, const QString& b) {
  std::vector<int> row(std::size_t(b.size()) + 1);
  for (std::size_t j = 0; j < row.size(); ++j) row[j] = int(j);
  for (qsizetype i = 1; i <= a.size(); ++i) {
    int diagonal = row[0];
    row[0] = int(i);
    for (qsizetype j = 1; j <= b.size(); ++j) {
      const int above = row[std::size_t(j)];
      row[std::size_t(j)] = std::min({above + 1, row[std::size_t(j - 1)] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row.back();
}

}  // namespace

QStringList closestFamilies(const QString& family, const QStringList& installed, int count) {
  const QString asked = folded(family);
  if (asked.isEmpty()) return {};
  // A name that holds the asked one counts as nearest; beyond a third of the name, none is near.
  const int farthest = std::max(2, int(asked.size()) / 3);
  std::vector<std::pair<int, QString>> near;
  for (const QString& name : installed) {
    const QString candidate = folded(name);
    const int distance = candidate.contains(asked) ? 0 : editDistance(asked, candidate);
    if (distance <= farthest) near.emplace_back(distance, name);
  }
  // The stable sort keeps installed order among names at the same distance.
  std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList closest;
  for (const auto& [distance, name] : near)
    if (closest.size() < count && !closest.contains(name)) closest << name;
  return closest;
}

QString fontProblem(const QString& family) {
  // Without a GUI application the font database is not consulted and no problem is reported. An
  // exact match after trimming, ignoring case, is no problem either.
  if (family.trimmed().isEmpty() || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return {};
  const QStringList installed = QFontDatabase::families();
  for (const QString& name : installed)
    if (name.compare(family.trimmed(), Qt::CaseInsensitive) == 0) return {};
  return option_texts::unknownFont(family, closestFamilies(family, installed, 5));
}

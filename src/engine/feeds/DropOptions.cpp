/*
 * Maps each drop order to its fixed name and back by a linear scan of one four-entry table, so
 * both directions always agree.
 */
#include "engine/feeds/DropOptions.h"

#include <array>
#include <utility>

namespace {

// The names the settings file and the command line use; never translated.
constexpr std::array<std::pair<DropOptions::Order, const char*>, 4> kOrderNames{{
    {DropOptions::Order::Given, "given"},
    {DropOptions::Order::Name, "name"},
    {DropOptions::Order::DateTaken, "date"},
    {DropOptions::Order::Modified, "mtime"},
}};

}  // namespace

QString dropOrderName(DropOptions::Order order) {
  for (const auto& [each, name] : kOrderNames)
    if (each == order) return QString::fromLatin1(name);
  // Reached only for a value outside the four listed orders; the result is an empty name.
  return {};
}

std::optional<DropOptions::Order> dropOrderFromName(const QString& name) {
  for (const auto& [order, each] : kOrderNames)
    if (name == QLatin1String(each)) return order;
  // Matching is exact and case-sensitive, so "Name" or "MTIME" is refused.
  return std::nullopt;
}

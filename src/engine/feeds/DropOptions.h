#pragma once

#include <QString>

#include <optional>

// How the files of one drop are gathered and ordered, and whether each saved page gets a record
// of what went where. Every default leaves a drop and its pages exactly as they always were.
struct DropOptions {
  enum class Order { Given, Name, DateTaken, Modified };

  Order order = Order::Given;  // as dropped, folders in natural name order
  bool reverse = false;        // the chosen order back to front
  bool recursive = false;      // dropped folders with all their sub-folders, not one level
  bool pageIndex = false;      // a JSON record beside each saved page
  // At a watch's very first start, the pictures already in the folder are placed first (oldest
  // first) rather than left alone.
  bool placeExisting = false;

  bool operator==(const DropOptions&) const = default;
};

// The order's name in the settings file and on the command line: given, name, date, mtime.
QString dropOrderName(DropOptions::Order order);
std::optional<DropOptions::Order> dropOrderFromName(const QString& name);

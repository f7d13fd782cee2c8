#pragma once

#include "about/Registry.h"

#include <QString>

// What GetKeyValue gives back: its Boolean result, or the error it ends with instead.
struct KeyValueResult {
  bool read = false;  // the value was read into KeyVal
  QString error;      // non-empty: no result; the caller receives this error
  bool failed() const { return !error.isEmpty(); }
};

// Reads the value SubKeyRef of the key KeyName under KeyRoot into KeyVal. A key or value that
// cannot be read, or data larger than 1024 bytes, give "not read" and an empty KeyVal; a value
// without data ends with an error. Only KeyVal changes.
KeyValueResult GetKeyValue(Registry& registry, const RegistryKey& KeyRoot, const QString& KeyName,
                           const QString& SubKeyRef, QString& KeyVal);

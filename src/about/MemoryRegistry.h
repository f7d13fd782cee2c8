#pragma once

#include "about/Registry.h"

#include <map>
#include <utility>

// A registry held in memory: what tests read from, and how a platform without a registry
// answers the About dialog's lookups. Key paths and value names ignore case, as on Windows.
class MemoryRegistry : public Registry {
 public:
  void setValue(RegistryKey root, const QString& path, const QString& name, std::uint32_t type, QByteArray data);
  // A string value as programs store it: the local 8-bit text, with its terminating zero unless
  // told otherwise.
  void setString(RegistryKey root, const QString& path, const QString& name, const QString& text,
                 bool terminatingZero = true);

  // Keys opened and not closed yet.
  int openKeyCount() const { return int(open_.size()); }

  RegistryKey openKey(RegistryKey root, const QString& path, std::uint32_t access) override;
  std::optional<ValueRead> queryValue(RegistryKey key, const QString& name, QByteArray& buffer) override;
  void closeKey(RegistryKey key) override;

 private:
  struct Value {
    std::uint32_t type;
    QByteArray data;
  };
  using KeyId = std::pair<RegistryKey, QString>;  // root, lower-case path

  std::map<KeyId, std::map<QString, Value>> keys_;  // value names in lower case
  std::map<RegistryKey, KeyId> open_;
  RegistryKey nextKey_ = 1;
};

/*
 * Keeps registry values in nested maps, keyed first by root and lower-cased path, then by
 * lower-cased value name. Opened keys get numbered handles. openKey records which stored key a
 * handle stands for, queryValue reads through that handle, and closeKey forgets it. A query on a
 * closed or never-opened handle therefore finds nothing.
 */
#include "about/MemoryRegistry.h"

#include <algorithm>

void MemoryRegistry::setValue(RegistryKey root, const QString& path, const QString& name, std::uint32_t type,
                              QByteArray data) {
  keys_[{root, path.toLower()}][name.toLower()] = Value{type, std::move(data)};
}

void MemoryRegistry::setString(RegistryKey root, const QString& path, const QString& name, const QString& text,
                               bool terminatingZero) {
  QByteArray data = text.toLocal8Bit();
  if (terminatingZero) data.append('\0');
  setValue(root, path, name, registry::StringType, std::move(data));
}

RegistryKey MemoryRegistry::openKey(RegistryKey root, const QString& path, std::uint32_t) {
  const KeyId id{root, path.toLower()};
  // A key exists only once setValue has stored a value under it, so an empty path with no values
  // cannot be opened.
  if (!keys_.contains(id)) return 0;
  // Handles count up from 1 and are not reused, which keeps 0 free to mean no key.
  const RegistryKey key = nextKey_++;
  open_[key] = id;
  return key;
}

std::optional<Registry::ValueRead> MemoryRegistry::queryValue(RegistryKey key, const QString& name,
                                                               QByteArray& buffer) {
  const auto open = open_.find(key);
  if (open == open_.end()) return std::nullopt;
  const auto& values = keys_.at(open->second);
  const auto value = values.find(name.toLower());
  // Data larger than the buffer's room is refused whole rather than cut short, and the buffer is
  // left untouched.
  if (value == values.end() || value->second.data.size() > buffer.size()) return std::nullopt;
  const QByteArray& data = value->second.data;
  // Only the first data.size() bytes of the buffer are overwritten; the rest keeps what it held.
  std::copy(data.begin(), data.end(), buffer.begin());
  return ValueRead{value->second.type, std::uint32_t(data.size())};
}

void MemoryRegistry::closeKey(RegistryKey key) { open_.erase(key); }

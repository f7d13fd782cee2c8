#include "about/GetKeyValue.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>

namespace {

constexpr int ValueBufferSize = 1024;

// Closes the key on every way out, the error included.
class OpenKey {
 public:
  OpenKey(Registry& registry, RegistryKey key) : registry_(registry), key_(key) {}
  ~OpenKey() { registry_.closeKey(key_); }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;
  RegistryKey key() const { return key_; }

 private:
  Registry& registry_;
  RegistryKey key_;
};

// A number value's bytes, least significant first, as the value they denote. Every byte counts
// with both of its hexadecimal digits: reading each byte's digits without their leading zero
// would turn 0x0105 into 0x15.
QString numberText(const QByteArray& data) {
  std::uint32_t value = 0;
  for (qsizetype i = std::min<qsizetype>(data.size(), 4) - 1; i >= 0; --i)
    value = (value << 8) | std::uint8_t(data[i]);
  return QString::number(value);
}

}  // namespace

KeyValueResult GetKeyValue(Registry& registry, const RegistryKey& KeyRoot, const QString& KeyName,
                           const QString& SubKeyRef, QString& KeyVal) {
  const OpenKey key(registry, registry.openKey(KeyRoot, KeyName, registry::AllAccess));
  if (key.key() == 0) {
    KeyVal.clear();
    return {false, {}};
  }

  QByteArray buffer(ValueBufferSize, '\0');
  const auto read = registry.queryValue(key.key(), SubKeyRef, buffer);
  if (!read) {
    KeyVal.clear();
    return {false, {}};
  }
  if (read->size == 0) return {false, QStringLiteral("the value %1 holds no data").arg(SubKeyRef)};

  QByteArray data = buffer.left(read->size);
  if (data.endsWith('\0')) data.chop(1);  // a string's terminating zero

  if (read->type == registry::StringType)
    KeyVal = QString::fromLocal8Bit(data);
  else if (read->type == registry::NumberType)
    KeyVal = numberText(data);
  return {true, {}};
}

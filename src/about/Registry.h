#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// The three registry operations the About dialog reads with, shaped after the Windows calls:
// open a key, read one value into the caller's buffer, close the key.
using RegistryKey = std::uint32_t;  // 0: no key

namespace registry {
constexpr RegistryKey LocalMachine = 0x80000002u;
constexpr std::uint32_t AllAccess = 0x2003Fu;
constexpr std::uint32_t StringType = 1;  // text with its terminating zero, in the ANSI code page
constexpr std::uint32_t NumberType = 4;  // 32-bit, least significant byte first
}  // namespace registry

class Registry {
 public:
  struct ValueRead {
    std::uint32_t type = 0;
    std::uint32_t size = 0;  // bytes of data written at the start of the buffer
  };

  virtual ~Registry() = default;
  // The key at path under root, or 0 when it cannot be opened with that access.
  virtual RegistryKey openKey(RegistryKey root, const QString& path, std::uint32_t access) = 0;
  // Copies the value's data into buffer, whose size is the room there is. Nothing when the value
  // is missing or its data do not fit.
  virtual std::optional<ValueRead> queryValue(RegistryKey key, const QString& name, QByteArray& buffer) = 0;
  // Closing key 0 does nothing.
  virtual void closeKey(RegistryKey key) = 0;
};

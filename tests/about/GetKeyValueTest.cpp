/*
 * Tests GetKeyValue against an in-memory registry. Each row stores one value of a given type and
 * bytes under a fixed key, then reads it into a text that starts as "previous". It checks whether
 * the value was read, whether it failed, the text afterwards, and that no key is left open. A
 * separate test covers a key that does not exist.
 */
#include "about/GetKeyValue.h"
#include "about/MemoryRegistry.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

const QString kKey = QStringLiteral("SOFTWARE\\Vendor\\Tool");
const QString kValue = QStringLiteral("PATH");

struct KeyValueCase {
  const char* name;
  std::optional<std::uint32_t> type;  // nothing: the key is there, the value is not
  QByteArray data;
  bool expectRead;
  bool expectError;
  QString expectText;  // KeyVal afterwards; it holds "previous" on entry
};

std::ostream& operator<<(std::ostream& out, const KeyValueCase& c) { return out << c.name; }

QByteArray bytes(std::initializer_list<unsigned char> values) {
  QByteArray data;
  for (unsigned char value : values) data.append(char(value));
  return data;
}

class GetKeyValueTable : public ::testing::TestWithParam<KeyValueCase> {};

TEST_P(GetKeyValueTable, ReadsTheValueAndClosesTheKey) {
  const auto& c = GetParam();
  MemoryRegistry registry;
  // A row without a type still creates the key, through a value named Other, so the case is a
  // missing value under an existing key.
  if (c.type)
    registry.setValue(registry::LocalMachine, kKey, kValue, *c.type, c.data);
  else
    registry.setValue(registry::LocalMachine, kKey, QStringLiteral("Other"), registry::StringType, "x");

  QString text = QStringLiteral("previous");
  const KeyValueResult result = GetKeyValue(registry, registry::LocalMachine, kKey, kValue, text);

  EXPECT_EQ(result.read, c.expectRead);
  EXPECT_EQ(result.failed(), c.expectError) << result.error.toStdString();
  EXPECT_EQ(text, c.expectText);
  EXPECT_EQ(registry.openKeyCount(), 0) << "the key was left open";
}

// Strings read the same with or without a trailing zero and are decoded from the local 8-bit
// encoding. 1024 bytes fit, while 1025 give not read, no failure and an empty text. Numbers are
// four little-endian bytes shown as unsigned decimal: 05 01 00 00 is 5 + 1×256 = 261, and FF FF FF
// FF is 4294967295. Type 3 counts as read but leaves the text as it was. An empty string value is
// an error that also leaves it, whereas a missing value empties it.
INSTANTIATE_TEST_SUITE_P(
    Values, GetKeyValueTable,
    ::testing::Values(
        KeyValueCase{"StringWithTerminatingZero", registry::StringType, QByteArray("C:\\Tools\\info.exe\0", 18), true,
                     false, QStringLiteral("C:\\Tools\\info.exe")},
        KeyValueCase{"StringWithoutTerminatingZero", registry::StringType, QByteArray("C:\\Tools\\info.exe"), true,
                     false, QStringLiteral("C:\\Tools\\info.exe")},
        KeyValueCase{"JapaneseStringInTheLocalEncoding", registry::StringType, QString::fromUtf8("情報").toLocal8Bit(),
                     true, false, QStringLiteral("情報")},
        KeyValueCase{"StringFillingTheWholeBuffer", registry::StringType, QByteArray(1024, 'a'), true, false,
                     QString(1024, QLatin1Char('a'))},
        KeyValueCase{"StringLargerThanTheBuffer", registry::StringType, QByteArray(1025, 'a'), false, false, QString()},
        KeyValueCase{"NumberWhoseBytesHaveLeadingZeroDigits", registry::NumberType, bytes({0x05, 0x01, 0x00, 0x00}), true,
                     false, QStringLiteral("261")},
        KeyValueCase{"NumberUsingAllFourBytes", registry::NumberType, bytes({0x78, 0x56, 0x34, 0x12}), true, false,
                     QStringLiteral("305419896")},
        KeyValueCase{"LargestNumber", registry::NumberType, bytes({0xFF, 0xFF, 0xFF, 0xFF}), true, false, QStringLiteral("4294967295")},
        KeyValueCase{"NumberZero", registry::NumberType, bytes({0x00, 0x00, 0x00, 0x00}), true, false, QStringLiteral("0")},
        KeyValueCase{"OtherTypeLeavesTheTextAsItWas", 3u, bytes({0x01, 0x02}), true, false, QStringLiteral("previous")},
        KeyValueCase{"ValueWithoutDataIsAnError", registry::StringType, QByteArray(), false, true, QStringLiteral("previous")},
        KeyValueCase{"MissingValue", std::nullopt, QByteArray(), false, false, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing key, like a missing value, empties the text and is not counted as a failure.
TEST(GetKeyValue, MissingKeyGivesFalseAndAnEmptyText) {
  MemoryRegistry registry;
  registry.setString(registry::LocalMachine, QStringLiteral("SOFTWARE\\Elsewhere"), kValue, QStringLiteral("x"));
  QString text = QStringLiteral("previous");

  const KeyValueResult result = GetKeyValue(registry, registry::LocalMachine, kKey, kValue, text);

  EXPECT_FALSE(result.read);
  EXPECT_FALSE(result.failed());
  EXPECT_TRUE(text.isEmpty());
}

}  // namespace

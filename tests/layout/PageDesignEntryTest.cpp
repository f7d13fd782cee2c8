#include "layout/PageDesignEntry.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

// Every option through the fields and back: what the dialog shows is what it gives.
TEST(PageDesignEntry, FieldsGiveBackTheDesignTheyShow) {
  PageDesign design;
  design.gap = 8;
  design.margin = 24;
  design.background = QColor(0x12, 0x34, 0x56);
  design.fitting = PageDesign::Fitting::Fill;
  design.caption = QStringLiteral("{n} {name}");
  design.captionSize = 18;
  design.header = QStringLiteral("{folder} 写真");
  design.footer = QStringLiteral("{page}");
  design.paper = QStringLiteral("A4-landscape");
  design.dpi = 300;
  const PageDesignEntry entry = entryFor(design);
  EXPECT_EQ(entry.background, "#123456");
  EXPECT_EQ(entry.paper, "A4");
  EXPECT_TRUE(entry.landscape);
  const PageDesignReading reading = readEntry(entry);
  ASSERT_TRUE(reading.design);
  EXPECT_EQ(*reading.design, design);
  EXPECT_EQ(*readEntry(entryFor(PageDesign{})).design, PageDesign{});

  PageDesignEntry portrait = entry;
  portrait.landscape = false;
  EXPECT_EQ(readEntry(portrait).design->paper, "A4");
  PageDesignEntry noPaper = entry;
  noPaper.paper.clear();  // landscape means nothing without a paper
  EXPECT_EQ(readEntry(noPaper).design->paper, "");
}

// The background is #rrggbb or a colour name; anything else is refused with a message that
// names what was typed, never taken as black.
TEST(PageDesignEntry, BackgroundIsAColourOrRefusedWithAMessage) {
  struct Row {
    const char* name;
    const char* typed;
    QColor expected;  // invalid: refused
  };
  const Row rows[] = {
      {"hex", "#ff8000", QColor(255, 128, 0)},
      {"upper-case hex", "#FF8000", QColor(255, 128, 0)},
      {"svg name", "magenta", QColor(255, 0, 255)},
      {"name with spaces around", " navy ", QColor(0, 0, 128)},
      {"empty", "", QColor()},
      {"hex too short", "#ff80", QColor()},
      {"not a colour", "purplish", QColor()},
      {"transparent", "transparent", QColor()},
      {"with alpha", "#80ff0000", QColor()},
  };
  for (const Row& row : rows) {
    PageDesignEntry entry;
    entry.background = QString::fromUtf8(row.typed);
    const PageDesignReading reading = readEntry(entry);
    if (row.expected.isValid()) {
      ASSERT_TRUE(reading.design) << row.name;
      EXPECT_EQ(reading.design->background, row.expected) << row.name;
      EXPECT_TRUE(reading.error.isEmpty()) << row.name;
    } else {
      EXPECT_FALSE(reading.design) << row.name;
      EXPECT_EQ(reading.error,
                QStringLiteral("背景色「%1」がわかりません｡#rrggbb の形か色の名前 (black, white など) で指定して下さい｡")
                    .arg(QString::fromUtf8(row.typed)))
          << row.name;
    }
  }
}

#include "window/PageDesignEntry.h"

#include "support/FormFixture.h"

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
                QStringLiteral("背景色「%1」がわかりません。#rrggbb の形か色の名前 (black, white など) で指定して下さい。")
                    .arg(QString::fromUtf8(row.typed)))
          << row.name;
    }
  }
}

// A paper the size fields cannot hold at the dpi asked for is refused before anything changes.
TEST(PageDesignEntry, APaperTooLargeForTheSizeFieldsIsRefused) {
  PageDesignEntry entry = entryFor(PageDesign{});
  entry.paper = QStringLiteral("A3");
  entry.dpi = 2400;
  const PageDesignReading reading = readEntry(entry);
  EXPECT_FALSE(reading.design);
  EXPECT_EQ(reading.error, "A3 を 2400 dpi にすると 28063 × 39685 ピクセルになり、大きすぎて設定できません。(1 辺 32767 まで)");
  // Within the fields, but past the page's budget of pixels in all.
  entry.dpi = 1200;
  const PageDesignReading pastTheBudget = readEntry(entry);
  EXPECT_FALSE(pastTheBudget.design);
  EXPECT_TRUE(pastTheBudget.error.contains(QStringLiteral("150,000,000"))) << pastTheBudget.error.toStdString();
  entry.dpi = 600;
  EXPECT_TRUE(readEntry(entry).design);
}

class PageDesignApplying : public FormFixture {
 protected:
  void SetUp() override { load(); }
};

// A paper newly chosen writes the page size as typing would (the cells follow); kept, it leaves
// a size typed since alone.
TEST_F(PageDesignApplying, ANewPaperWritesTheSizeFieldsAndAKeptOneLeavesThem) {
  PageDesign design;
  design.gap = 10;
  design.paper = QStringLiteral("A4");
  applyPageDesign(*form, design);
  EXPECT_EQ(form->textSizeX.text(), "2480");
  EXPECT_EQ(form->textSizeY.text(), "3508");
  EXPECT_EQ(form->textThWidth.text(), "1240");  // the handlers ran: 2 columns
  EXPECT_TRUE(form->settingsDirty());
  EXPECT_EQ(form->pageDesign().dpi, 300);
  EXPECT_EQ(form->pageDesign().gap, 10);

  form->textSizeX.setText(QStringLiteral("2000"));
  design = form->pageDesign();
  design.margin = 5;
  applyPageDesign(*form, design);
  EXPECT_EQ(form->textSizeX.text(), "2000");
  design.paper = QStringLiteral("A4-landscape");
  applyPageDesign(*form, design);
  EXPECT_EQ(form->textSizeX.text(), "3508");
  EXPECT_EQ(form->textSizeY.text(), "2480");
}

// The preview draws the page scaled into its box, with what has a size scaled alike.
TEST_F(PageDesignApplying, ThePreviewPageIsThePageScaledIntoItsBox) {
  struct Row {
    const char* name;
    const char* paper;
    int gap, margin, captionSize;
    QSize box;
    QSize size;
    int scaledGap, scaledMargin, scaledCaption;
  };
  const Row rows[] = {
      {"the size fields' 640 x 480, halved", "", 20, 0, 12, QSize(320, 320), QSize(320, 240), 10, 0, 6},
      {"never scaled up", "", 20, 4, 12, QSize(1000, 1000), QSize(640, 480), 20, 4, 12},
      {"A4 at 300 dpi", "A4", 30, 1, 12, QSize(320, 320), QSize(226, 320), 3, 1, 1},
      {"A4 landscape", "A4-landscape", 0, 0, 12, QSize(320, 320), QSize(320, 226), 0, 0, 1},
  };
  for (const Row& row : rows) {
    PageDesign design;
    design.paper = QString::fromUtf8(row.paper);
    design.gap = row.gap;
    design.margin = row.margin;
    design.captionSize = row.captionSize;
    const PreviewPage preview = previewPage(*form, design, row.box);
    EXPECT_EQ(preview.size, row.size) << row.name;
    EXPECT_EQ(preview.columns, 2) << row.name;
    EXPECT_EQ(preview.rows, 2) << row.name;
    EXPECT_EQ(preview.design.gap, row.scaledGap) << row.name;
    EXPECT_EQ(preview.design.margin, row.scaledMargin) << row.name;
    EXPECT_EQ(preview.design.captionSize, row.scaledCaption) << row.name;
  }
}

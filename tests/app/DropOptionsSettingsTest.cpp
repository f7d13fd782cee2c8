#include "support/FormFixture.h"

#include "engine/options/OptionSchema.h"

// The drop's order and scope and the page index are settings like the page design: absent they
// are today's drop, stored they come back, and what the form cannot take is the default.
using DropOptionSettings = FormFixture;

TEST_F(DropOptionSettings, StoredValuesComeBackAndUnusableOnesAreTheDefault) {
  store("SortOrder", QStringLiteral("date"));
  store("SortReverse", QStringLiteral("1"));
  store("Recursive", QStringLiteral("1"));
  store("Index", QStringLiteral("yes"));
  load();
  DropOptions expected;
  expected.order = DropOptions::Order::DateTaken;
  expected.reverse = true;
  expected.recursive = true;
  EXPECT_EQ(form->dropOptions(), expected);
  form->Form_Unload();
  EXPECT_EQ(stored("SortOrder"), "date");
  EXPECT_EQ(stored("Index"), "0");
}

TEST_F(DropOptionSettings, AnUnknownOrderIsTheGivenOrderAndDefaultsAreNotWritten) {
  store("SortOrder", QStringLiteral("size"));
  load();
  EXPECT_EQ(form->dropOptions(), DropOptions{});
  form->Form_Unload();
  EXPECT_EQ(stored("SortReverse"), "<absent>");
  EXPECT_EQ(stored("Recursive"), "<absent>");
}

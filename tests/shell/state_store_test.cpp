/*
 * Checks the store of named flags, numbers and lists that the rooms share. Unset names read as
 * defaults, and the two resets clear only flags declared as room flags, by kind or all together.
 */
#include "shell/state_store.h"

#include <gtest/gtest.h>

using Kind = StateStore::FlagKind;

TEST(StateStore, UnsetNamesReadAsFalseZeroAndEmpty) {
  StateStore store;
  EXPECT_FALSE(store.flag("never_set_01"));
  EXPECT_EQ(store.number("is1_02"), 0);
  EXPECT_TRUE(store.list("x_13").empty());
}

TEST(StateStore, ResetsClearOnlyTheirOwnFlags) {
  StateStore store;
  store.declareRoomFlag("hammer_pos_01", Kind::kPickedUp);
  store.declareRoomFlag("hammer_foc_01", Kind::kSelected);
  store.declareRoomFlag("icode_04", Kind::kSolved);
  // testLevel12 is set without being declared, which is why it outlives clearRoomFlags.
  for (const char* name : {"hammer_pos_01", "hammer_foc_01", "icode_04", "testLevel12"}) {
    store.setFlag(name, true);
  }
  store.setNumber("is1_02", 4);

  store.clearSelection();
  EXPECT_FALSE(store.flag("hammer_foc_01"));
  EXPECT_TRUE(store.flag("hammer_pos_01"));

  // Set again so that the next reset has a selection flag of its own to clear.
  store.setFlag("hammer_foc_01", true);
  store.clearRoomFlags();
  EXPECT_FALSE(store.flag("hammer_pos_01"));
  EXPECT_FALSE(store.flag("hammer_foc_01"));
  EXPECT_FALSE(store.flag("icode_04"));
  // Level flow flags and puzzle values are not room state.
  EXPECT_TRUE(store.flag("testLevel12"));
  EXPECT_EQ(store.number("is1_02"), 4);
}

TEST(StateStore, DeclaringTwiceKeepsOneFlag) {
  StateStore store;
  store.declareRoomFlag("box_pos_01", Kind::kPickedUp);
  store.declareRoomFlag("box_pos_01", Kind::kPickedUp);
  // A second declaration of the same name and kind adds no entry.
  EXPECT_EQ(store.roomFlags().size(), 1u);
}

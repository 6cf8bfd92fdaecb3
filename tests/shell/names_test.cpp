/*
 * Pins down the naming scheme that ties hotspots, items, flags and sounds together. Names are cut
 * at fixed character positions, malformed ones give an empty string or -1, and the builders join
 * the parts into the exact names other code looks up.
 */
#include "shell/names.h"

#include <gtest/gtest.h>

TEST(Names, TakesNamesApartAtTheirFixedPositions) {
  EXPECT_EQ(names::roomCode("s05_2drwr"), "05");
  EXPECT_EQ(names::buttonItem("s01_hammer"), "hammer");
  EXPECT_EQ(names::hotspotItem("s01_gethammer"), "hammer");
  EXPECT_EQ(names::hotspotItem("s03_useladder"), "ladder");
  EXPECT_EQ(names::thing("s05_2drwr"), "drwr");
  EXPECT_EQ(names::thing("s02_xcloset"), "closet");
  // Positions count from 0: in s04_lock3 the digit is character 8.
  EXPECT_EQ(names::digitAt("s04_lock3", 8), 3);
  EXPECT_EQ(names::numberFrom("s19_ord6", 7), 6);
  EXPECT_EQ(names::numberFrom("selectlvl_btn20", 13), 20);
}

TEST(Names, ShortOrMalformedNamesReadAsNothing) {
  // Too short to hold the two characters after the s.
  EXPECT_EQ(names::roomCode("s"), "");
  EXPECT_EQ(names::hotspotItem("s01_get"), "");
  // Character 8 lies just past the end. The answer is -1 because 0 is a valid digit.
  EXPECT_EQ(names::digitAt("s04_lock", 8), -1);
  EXPECT_EQ(names::digitAt("s04_lockx", 8), -1);
  EXPECT_EQ(names::numberFrom("s19_ordx", 7), -1);
  EXPECT_EQ(names::numberFrom("s19_ord", 7), -1);
}

TEST(Names, BuildsFlagObjectAndSoundNames) {
  EXPECT_EQ(names::pickedUp("hammer", "01"), "hammer_pos_01");
  EXPECT_EQ(names::selected("key2", "01"), "key2_foc_01");
  EXPECT_EQ(names::used("ladder", "03"), "ladder_test_03");
  EXPECT_EQ(names::solved("code", "04"), "icode_04");
  EXPECT_EQ(names::itemButton("01", "box2"), "s01_box2");
  EXPECT_EQ(names::mask("04", "ball"), "s04_mskball");
  EXPECT_EQ(names::closeUpLabel("box", "01"), "box_01");
  EXPECT_EQ(names::slot(3), "invplace_3");
  EXPECT_EQ(names::soundMember("Move1"), "sndMove1");
  // Level numbers are padded to two digits, while slot numbers are not.
  EXPECT_EQ(names::levelFlag(7), "ilvl07");
  EXPECT_EQ(names::openFlag(12), "testLevel12");
  EXPECT_EQ(names::levelKey(2), "level02");
}

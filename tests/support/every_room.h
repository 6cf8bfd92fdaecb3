// Tests that hold for each built room, one test per room: a failure names its room, and the
// rooms run side by side instead of one after another in a single long test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "rooms/rooms.h"

class EveryRoom : public ::testing::TestWithParam<const Room*> {};

// "05" for room 05's instance of a test.
inline std::string roomCode(const ::testing::TestParamInfo<const Room*>& info) {
  return std::string(info.param->code);
}

#define ROOMLOCK_FOR_EVERY_ROOM(Suite) \
  INSTANTIATE_TEST_SUITE_P(Room, Suite, ::testing::ValuesIn(allRooms()), roomCode)

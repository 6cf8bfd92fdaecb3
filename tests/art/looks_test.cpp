// Look keys against the game's data: every picture a room or item asks for exists, and no key
// means two things.
#include "art/looks.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "art/item_pictures.h"
#include "art/rooms/room_art.h"
#include "rooms/room_ranges.h"
#include "support/test_game.h"

namespace {

// The look keys a screen asks for, with the room whose pictures are searched first.
using Keys = std::set<std::pair<std::string, std::string>>;

void collect(const std::vector<ObjectDef>& objects, std::string_view room, Keys& keys) {
  for (const ObjectDef& object : objects) {
    if (!object.look.empty()) keys.emplace(object.look, room);
  }
}

void collect(const StateDef* state, std::string_view room, Keys& keys) {
  if (!state) return;
  if (!state->look.empty()) keys.emplace(state->look, room);
  collect(state->objects, room, keys);
}

// A clip's states and fixed objects, for the clips inside a screen (the tutorial's steps, the
// sound switches, the dialog's card).
void collectClips(const std::vector<ObjectDef>& objects, std::string_view room, Keys& keys) {
  for (const ObjectDef& object : objects) {
    if (!object.clip) continue;
    for (const StateDef* state : object.clip->states) {
      if (!state) continue;
      collect(state, room, keys);
      collectClips(state->objects, room, keys);
    }
    collect(object.clip->fixed, room, keys);
  }
}

// The room whose pictures a scene or close-up state is drawn with; the menus take room 01's.
std::string_view roomOf(int number, bool closeUp) {
  for (const RoomRange& range : kRoomRanges) {
    const int first = closeUp ? range.firstCloseUp : range.firstScene;
    const int last = closeUp ? range.lastCloseUp : range.lastScene;
    if (number >= first && number <= last) return range.code;
  }
  return kRoomRanges[0].code;
}

// Every screen of the game has its pictures: the loading screen, the menus and the tutorial,
// the rooms, their close-ups, the dialogs and every persistent control. None falls back to a
// labelled stand-in.
TEST(LooksTest, EveryScreenOfTheGameHasItsPictures) {
  TestGame game;
  const Content& content = game.stage().content();
  Keys keys;
  for (const StateDef* scene : content.scenes) {
    if (!scene) continue;
    const std::string_view room = roomOf(scene->number, false);
    collect(scene, room, keys);
    collectClips(scene->objects, room, keys);
  }
  for (const StateDef* state : content.closeUps.states) {
    if (!state) continue;
    const std::string_view room = roomOf(state->number, true);
    collect(state, room, keys);
    collectClips(state->objects, room, keys);
  }
  for (const RoomRange& range : kRoomRanges) {
    collect(content.closeUps.fixed, range.code, keys);
    collect(content.roomHud, range.code, keys);
    collect(content.dialogs, range.code, keys);
    collectClips(content.dialogs, range.code, keys);
    keys.emplace(game.stage().closeUp().look, range.code);
    keys.emplace(game.stage().slot(1).look, range.code);
  }
  for (const RoomItem& item : content.items) {
    keys.emplace(item.item.name, item.room);
    if (!item.item.after.flag.empty()) keys.emplace(item.item.after.look, item.room);
  }
  for (const auto& [key, room] : keys)
    EXPECT_TRUE(art::findLook(key, room)) << "no picture for look " << key << " in room " << room;
}

TEST(LooksTest, KeysAreUniqueAndItemNamesDrawItems) {
  const auto shared = art::sharedLooks();
  for (std::size_t i = 1; i < shared.size(); ++i)
    EXPECT_NE(shared[i - 1].key, shared[i].key) << "two pictures for one key";
  for (const RoomRange& range : kRoomRanges) {
    std::set<std::string_view> own;
    for (const art::Look& look : art::roomLooks(range.code))
      EXPECT_TRUE(own.insert(look.key).second) << "room " << range.code << " has two " << look.key;
  }
  // An item button's look is its item's name: no shared control or prop may take an item's
  // name, though a room may draw its own item under it; outside every room the shared one shows.
  for (const art::Look& look : art::itemLooks()) {
    EXPECT_EQ(art::findLook(look.key, "")->draw, look.draw)
        << look.key << " is also another shared picture's key";
  }
}

}  // namespace

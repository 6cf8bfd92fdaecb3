// Look keys against the game's data: every picture a room or item asks for exists, and no key
// means two things.
#include "art/looks.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "art/item_pictures.h"
#include "support/test_game.h"

namespace {

void collect(const std::vector<ObjectDef>& objects, std::set<std::string>& keys) {
  for (const ObjectDef& object : objects) {
    if (!object.look.empty()) keys.emplace(object.look);
  }
}

void collect(const StateDef* state, std::set<std::string>& keys) {
  if (!state) return;
  if (!state->look.empty()) keys.emplace(state->look);
  collect(state->objects, keys);
}

void collect(const std::vector<ObjectDef>& objects, std::set<std::string>& keys);

// A clip's states and fixed objects, for the clips inside a screen (the tutorial's steps, the
// sound switches, the dialog's card).
void collectClips(const std::vector<ObjectDef>& objects, std::set<std::string>& keys) {
  for (const ObjectDef& object : objects) {
    if (!object.clip) continue;
    for (const StateDef* state : object.clip->states) {
      if (!state) continue;
      collect(state, keys);
      collectClips(state->objects, keys);
    }
    collect(object.clip->fixed, keys);
  }
}

// Every screen of the game has its pictures: the loading screen, the menus and the tutorial,
// the rooms, their close-ups, the dialogs and every persistent control. None falls back to a
// labelled stand-in.
TEST(LooksTest, EveryScreenOfTheGameHasItsPictures) {
  TestGame game;
  const Content& content = game.stage().content();
  std::set<std::string> keys;
  for (const StateDef* scene : content.scenes) {
    collect(scene, keys);
    if (scene) collectClips(scene->objects, keys);
  }
  for (const StateDef* state : content.closeUps.states) {
    collect(state, keys);
    if (state) collectClips(state->objects, keys);
  }
  collect(content.closeUps.fixed, keys);
  collect(content.roomHud, keys);
  collect(content.dialogs, keys);
  collectClips(content.dialogs, keys);
  for (const RoomItem& item : content.items)
    keys.emplace(item.item.picture());
  keys.emplace(game.stage().closeUp().look);
  keys.emplace(game.stage().slot(1).look);
  for (const std::string& key : keys)
    EXPECT_TRUE(art::findLook(key)) << "no picture for look " << key;
}

TEST(LooksTest, KeysAreUniqueAndItemNamesDrawItems) {
  const auto looks = art::allLooks();
  for (std::size_t i = 1; i < looks.size(); ++i)
    EXPECT_NE(looks[i - 1].key, looks[i].key) << "two pictures for one key";
  // An item button's look is its item's name: no control or prop may take an item's name.
  std::set<std::string_view> items;
  for (const art::Look& look : art::itemLooks())
    items.insert(look.key);
  TestGame game;
  for (const RoomItem& item : game.stage().content().items) {
    // A room's own items may be drawn by its art module; the keys stay unique either way.
    EXPECT_TRUE(items.count(item.item.picture()) || art::findLook(item.item.picture()))
        << item.item.name << " has no item picture";
  }
  for (const art::Look& look : art::itemLooks()) {
    EXPECT_EQ(art::findLook(look.key)->draw, look.draw)
        << look.key << " is also another picture's key";
  }
}

}  // namespace

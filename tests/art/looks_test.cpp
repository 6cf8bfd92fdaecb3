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

// The menus' pictures are still to come (they fall back to labelled buttons and panels); the
// loading screen, the rooms, their close-ups and every persistent control must have theirs.
TEST(LooksTest, EveryScreenOfTheGameButTheMenusHasItsPictures) {
  TestGame game;
  const Content& content = game.stage().content();
  std::set<std::string> keys;
  collect(content.scenes[0], keys);
  for (int n = 20; n <= kSceneCount; ++n)
    collect(content.scenes[n - 1], keys);
  for (const StateDef* state : content.closeUps.states)
    collect(state, keys);
  collect(content.closeUps.fixed, keys);
  collect(content.roomHud, keys);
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
    EXPECT_EQ(art::findLook(look.key), look.draw) << look.key << " is also another picture's key";
  }
}

}  // namespace

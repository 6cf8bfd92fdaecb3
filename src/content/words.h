// Words: a room or the menus told in words, for a player who cannot see the pictures. Every view
// says what a sighted player sees there; every hotspot whose handler cannot name it says what a
// tap does; every item has the name it is called by in the bar and when it is taken. A room's
// words sit beside its tables, in roomNN_words.h, and are looked up by number and name.
#pragma once

#include <initializer_list>
#include <string_view>

class StateStore;

// A scene or a close-up state. Its first sentence names the view, as a way there is named:
// "The coffin. Its lid is shut." makes the hotspot leading there "Go to the coffin".
struct ViewWords {
  int scene = 0;    // the scene, or
  int closeUp = 0;  // the close-up state
  std::string_view says;
};

// A hotspot's name, saying what a tap on it does ("Open the drawer"), or, for a picture, what
// it adds to the description of its view while it is shown ("A small box lies on the floor.").
// Names are the room's across its views; a name meaning different things in different views is
// told apart by the view, and one whose tap a room flag changes (a door once unlocked) by the
// flag: the words written for the flag hold while it is set, over those written without one.
struct ObjectWords {
  std::string_view object;
  std::string_view says;
  int scene = 0;          // only on this scene; 0 with no close-up: everywhere
  int closeUp = 0;        // only on this close-up state
  int state = 0;          // a clip's words, only while it shows this state (a board solved)
  std::string_view flag;  // only while this room flag is set; empty: whatever the flags
};

// An item as the player calls it, without article: "golden key" (the bar says "Golden key",
// taking it "Take the golden key").
struct ItemWords {
  std::string_view item;
  std::string_view says;
  std::string_view after;  // its name in its later look (ItemDef::after); empty: the same
};

struct Words {
  std::initializer_list<ViewWords> views;
  std::initializer_list<ObjectWords> objects;
  std::initializer_list<ItemWords> items;

  const ViewWords* scene(int number) const;
  const ViewWords* closeUp(int number) const;
  // The words of `object` as shown on `scene`, or in close-up state `closeUp` when not 0, in its
  // own state `state`, with the flags of `flags`. Words written for the view win over words
  // written for everywhere, and among those, words written for a flag set over words without.
  const ObjectWords* object(std::string_view name, int scene, int closeUp, int state,
                            const StateStore& flags) const;
  const ItemWords* item(std::string_view name) const;
};

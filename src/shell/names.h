// The naming scheme that ties objects, flags and sounds together. Handlers read the room code
// and the item out of the tapped object's name at fixed positions and build every flag, object
// and sound name from them; this is the one place that slices or builds such names.
//
// A name too short for a position reads as the empty text there, never as an error: room data
// is checked by the data check, and a stray tap must not crash the game.
#pragma once

#include <string>
#include <string_view>

namespace names {

// Characters 1-2 of `s<LL>_<tail>`.
std::string_view roomCode(std::string_view object);
// Characters 4 to the end: the item of an inventory item button `s<LL>_<item>`.
std::string_view buttonItem(std::string_view object);
// Characters 7 to the end: the item of `s<LL>_get<item>` and `s<LL>_use<item>`.
std::string_view hotspotItem(std::string_view object);
// Characters 5 to the end: the thing of `s<LL>_<n><thing>` and `s<LL>_x<thing>`.
std::string_view thing(std::string_view object);
// The character at `position` read as a digit; -1 if it is missing or not a digit.
int digitAt(std::string_view object, std::size_t position);
// Characters `from` to the end read as a whole number; -1 if they are not one.
int numberFrom(std::string_view object, std::size_t from);

// Two-digit form of a level or room number: 1 -> "01".
std::string twoDigits(int number);

std::string pickedUp(std::string_view item, std::string_view room);       // <item>_pos_<LL>
std::string selected(std::string_view item, std::string_view room);       // <item>_foc_<LL>
std::string used(std::string_view item, std::string_view room);           // <item>_test_<LL>
std::string solved(std::string_view kind, std::string_view room);         // i<kind>_<LL>
std::string itemButton(std::string_view room, std::string_view item);     // s<LL>_<item>
std::string mask(std::string_view room, std::string_view item);           // s<LL>_msk<item>
std::string pickUpHotspot(std::string_view room, std::string_view item);  // s<LL>_get<item>
std::string roomObject(std::string_view room, std::string_view tail);     // s<LL>_<tail>
std::string closeUpLabel(std::string_view item, std::string_view room);   // <item>_<LL>
std::string slot(int number);                                             // invplace_<n>
std::string soundMember(std::string_view soundName);                      // snd<Name>
std::string levelFlag(int level);                                         // ilvl<NN>
std::string openFlag(int level);                                          // testLevel<NN>
std::string levelKey(int level);                                          // level<NN>
std::string levelButton(int level);                                       // selectlvl_btn<n>
std::string walkthroughButton(int level);                                 // selectwth_btn<NN>
std::string lockOverlay(int level);  // xlevel_btn<n> up to 11, blevel_btn<n> from 12
// Characters 13 to the end of selectlvl_btn<n> and selectwth_btn<NN>: the level; -1 if none.
int buttonLevel(std::string_view button);

// Puzzle widgets and the values they keep in the store.
std::string widget(std::string_view room, std::string_view kind, int k);      // s<LL>_<kind><k>
std::string widgetText(std::string_view kind, int k, std::string_view room);  // <kind>txt<k>_<LL>
std::string symbolValue(int k, std::string_view room);                        // is<k>_<LL>
std::string orderCount(std::string_view room);                                // ch_<LL>
std::string arrowList(std::string_view room);                                 // x_<LL>
std::string arrowDisplay(std::string_view room);                              // arrtxt_<LL>
std::string numbered(std::string_view prefix, int k);                         // <prefix><k>

}  // namespace names

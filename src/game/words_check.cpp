/*
 * Compares a room with the words written for it, in both directions, and returns one line of text
 * for each mismatch. The first loops walk scenes, close-up states and items to find what has no
 * words; the last two walk the words to find what they name in vain. The object walk fills seen_,
 * which the later loop over written words reads, so that order must stay.
 */
#include "game/words_check.h"

#include <algorithm>
#include <set>

#include "content/handler.h"
#include "game/spoken_names.h"
#include "shell/state_store.h"

namespace {

// Keeps references to the room and its words, so the room must outlive it. It is made for a single
// run: problems_ is never cleared, and a second run would list everything twice.
class WordsCheck {
 public:
  explicit WordsCheck(const Room& room) : room_(room), words_(room.words) {}

  std::vector<std::string> run() {
    for (const StateDef& scene : room_.scenes) {
      if (!words_.scene(scene.number))
        problem("scene " + std::to_string(scene.number) + " has no words");
      objects(scene.objects, scene.number, 0);
    }
    for (const StateDef& state : room_.closeUps) {
      if (!words_.closeUp(state.number))
        problem("close-up state " + std::to_string(state.number) + " has no words");
      objects(state.objects, 0, state.number);
    }
    for (const ItemDef& item : room_.items) {
      const ItemWords* said = words_.item(item.name);
      if (!said) problem("item " + std::string(item.name) + " has no name");
      // An item whose look changes under a flag needs a second name; this is asked only when the
      // first exists, so an unnamed item is reported once.
      if (said && !item.after.flag.empty() && said->after.empty())
        problem("item " + std::string(item.name) + " has no name for its later look");
    }
    for (const ObjectWords& written : words_.objects) {
      if (!seen_.contains(std::string(written.object)))
        problem("words for " + std::string(written.object) + ", which no view of the room holds");
      // Words with an empty flag apply without condition; any other flag must be among the room's
      // own.
      const bool held = written.flag.empty() || std::find(room_.flags.begin(), room_.flags.end(),
                                                          written.flag) != room_.flags.end();
      if (!held) {
        problem("words for " + std::string(written.object) + " under flag " +
                std::string(written.flag) + ", which the room does not hold");
      }
    }
    for (const ItemWords& item : words_.items) {
      const bool held = std::any_of(room_.items.begin(), room_.items.end(),
                                    [&](const ItemDef& i) { return i.name == item.item; });
      if (!held)
        problem("a name for item " + std::string(item.item) + ", which the room does not hold");
    }
    return problems_;
  }

 private:
  void problem(std::string text) {
    problems_.push_back("room " + std::string(room_.code) + ": " + std::move(text));
  }

  // Either `scene` or `closeUp` is 0, and a `closeUp` other than 0 decides how the place is worded
  // in the message.
  void objects(const std::vector<ObjectDef>& list, int scene, int closeUp) {
    for (const ObjectDef& object : list) {
      // Recorded before the tests below, so that words for a plain picture or text count as
      // belonging to the room too.
      seen_.insert(std::string(object.name));
      // The tap handler is preferred, and the down handler is looked at only when there is no tap.
      const Handler* handler = object.tap ? &*object.tap : object.down ? &*object.down : nullptr;
      const bool tappable = object.kind == ObjectKind::kButton ||
                            (object.kind == ObjectKind::kClip && object.backdrop);
      if (tappable && handler && !words_.object(object.name, scene, closeUp, 1, atStart_) &&
          !namesItself(*handler)) {
        const std::string where = closeUp ? "close-up state " + std::to_string(closeUp)
                                          : "scene " + std::to_string(scene);
        problem(std::string(object.name) + " on " + where + " has no name");
      }
      if (object.clip) {
        for (const StateDef* state : object.clip->states) {
          // Objects nested in a clip are checked under the number of the view that hosts the clip,
          // at any depth; null states are skipped.
          if (state) objects(state->objects, scene, closeUp);
        }
      }
    }
  }

  // A hotspot is named from the room's start on: words written for a flag only take over once
  // it is set, so they are no name of their own.
  const StateStore atStart_;
  const Room& room_;
  const Words& words_;
  std::set<std::string> seen_;
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> checkWords(const Room& room) {
  return WordsCheck(room).run();
}

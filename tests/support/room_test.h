// The fixture of a room's edge-case tests, and of the shared handlers' tests on the fixture room:
// a game standing in the room's main view, with the shortcuts those tests take past the parts of
// the route they are not about, and a reading of one field of what `? object` prints. Each
// fixture derives from it and adds only what is its own.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <string>

#include "support/test_game.h"

// One stretch of a scripted play: console lines, and what they must print.
struct Step {
  const char* taps;
  const char* prints;
};

class RoomTest : public ::testing::Test {
 protected:
  // `level` is the letter `goto` knows the room by: "F" for room 06.
  explicit RoomTest(const char* level, Content content = gameContent()) : game(std::move(content)) {
    game.run(std::string("goto ") + level);
  }

  // Puts items in the bar as if the route had brought them there.
  void hold(std::initializer_list<const char*> buttons) {
    for (const char* button : buttons)
      game.stage().itemButton(button)->visible = true;
  }
  // Sets flags as if the route had got them set.
  void set(std::initializer_list<const char*> flags) {
    for (const char* flag : flags)
      game.stage().state().setFlag(flag, true);
  }
  // Plays `steps` in order; a step that prints otherwise fails, named by its taps.
  void play(std::span<const Step> steps) {
    for (const Step& step : steps)
      EXPECT_EQ(game.run(step.taps), step.prints) << step.taps;
  }
  // Taps `name` `count` times; returns what the taps printed.
  std::string tapTimes(const std::string& name, int count) { return game.run(taps(name, count)); }
  // Taps `prefix`1, `prefix`2, ... each by its count, as a lock's wheels are set one after
  // another: tapEach("s18_ang", {2, 0, 3}).
  void tapEach(const std::string& prefix, std::initializer_list<int> counts) {
    int k = 1;
    for (int count : counts)
      tapTimes(prefix + std::to_string(k++), count);
  }

  // One field of the object as `? object` prints it, a text without its quotes:
  // field("s06_siz1", "height") -> "90". A field the line lacks fails the test, rather than
  // reading some other field's value.
  std::string field(const std::string& name, const std::string& key) {
    const std::string answer = game.ask("object " + name);
    const std::string label = " " + key + "=";
    const auto found = answer.find(label);
    if (found == std::string::npos) {
      ADD_FAILURE() << "no " << key << " in: " << answer;
      return "";
    }
    auto at = found + label.size();
    const bool quoted = at < answer.size() && answer[at] == '"';
    if (quoted) ++at;
    return answer.substr(at, answer.find(quoted ? '"' : ' ', at) - at);
  }
  bool shown(const std::string& name) { return field(name, "shown") == "true"; }
  // The sentence of the view's words that starts with `start`, up to the end of the words:
  // told("The screen ") -> "The screen is blank."; the whole answer when no sentence does.
  std::string told(const std::string& start) {
    const std::string answer = game.ask("describe");
    const std::size_t at = answer.find(start);
    return at == std::string::npos ? answer : answer.substr(at, answer.find('"', at) - at);
  }
  // The object `? hint` points at, without its item and nudge.
  std::string hintTap() {
    const std::string answer = game.ask("hint");
    return answer.substr(5, answer.find(' ', 5) - 5);
  }

  TestGame game;
};

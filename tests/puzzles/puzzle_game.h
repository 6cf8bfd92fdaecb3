// A game on one PuzzleRoom, standing where a player first meets the puzzle: the locked box
// tapped, the puzzle scene freshly shown, the item the check hides in the bar.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "puzzles/puzzle_room.h"
#include "rooms/data_check.h"
#include "support/test_game.h"

class PuzzleGame {
 public:
  explicit PuzzleGame(std::unique_ptr<PuzzleRoom> room)
      : room_(std::move(room)), game_(contentWith({&room_->room()})) {
    // The fixture is written as a room would be, so it must pass the rooms' data check too.
    for (const std::string& problem : checkRoom(room_->room()))
      ADD_FAILURE() << problem;
    game_.run("goto " + std::to_string(room_->entryScene()));
    if (DisplayObject* item = game_.stage().itemButton(std::string(room_->item()))) {
      item->visible = true;
    }
    reached_ = game_.run("tap " + std::string(room_->box()));
  }

  std::string run(std::string_view lines) { return game_.run(lines); }
  std::string ask(std::string_view query) { return game_.ask(query); }
  GameStage& stage() { return game_.stage(); }
  PuzzleRoom& room() { return *room_; }
  // What tapping the locked box printed.
  const std::string& reached() const { return reached_; }
  bool solved() { return game_.stage().state().flag(room_->solvedFlag()); }
  DisplayObject& widget(std::string_view kind, int k) {
    return *game_.stage().object(room_->widget(kind, k));
  }

  // The enter button opens the lock: the sound, the target scene, the flag set, the item out
  // of the bar; and the box now opens without the puzzle.
  void expectOpens(std::string_view sound, int target) {
    EXPECT_EQ(run("tap " + std::string(room_->enter())),
              "sound snd" + std::string(sound) + "\nscene " + std::to_string(target) + "\n");
    EXPECT_TRUE(solved());
    EXPECT_EQ(ask("items"), "items");
    run("goto " + std::to_string(room_->entryScene()));
    EXPECT_EQ(run("tap " + std::string(room_->box())),
              "sound sndOpenbox\nscene " + std::to_string(target) + "\n");
  }
  // The enter button refuses with `sound` and leaves everything as it was.
  void expectRefuses(std::string_view sound = "Closed") {
    const std::string scene = ask("scene"), items = ask("items");
    EXPECT_EQ(run("tap " + std::string(room_->enter())), "sound snd" + std::string(sound) + "\n");
    EXPECT_FALSE(solved());
    EXPECT_EQ(ask("scene"), scene);
    EXPECT_EQ(ask("items"), items);
  }

 private:
  std::unique_ptr<PuzzleRoom> room_;
  TestGame game_;
  std::string reached_;
};

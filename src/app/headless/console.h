// The headless console: reads commands, one a line, runs them on the core with a clock that
// moves only on `wait`, and prints events and answers, one a line, in the order they happen.
// It is the test driver of the game; its format is kept exactly. Network reports reach the game
// only during `netwait`, so a script's output does not depend on how fast a server answers.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "rooms/rooms.h"

class NetworkWait;
class GameStage;
struct DisplayObject;

class Console {
 public:
  // `network`: what `netwait` waits for; without one the game is offline and nothing is.
  // `rooms`: the rooms whose routes `? hint` follows, those the stage was built from.
  Console(GameStage& stage, std::ostream& out, NetworkWait* network = nullptr,
          const std::vector<const Room*>& rooms = allRooms())
      : stage_(stage), out_(out), network_(network), rooms_(rooms) {}

  // Runs every line of `in`; returns the exit status (1 if an expect failed).
  int runAll(std::istream& in);
  void runLine(std::string_view line);
  // The answer to a query, without the leading "? ": "scene 20 A".
  std::string query(const std::vector<std::string>& words);

 private:
  DisplayObject* resolve(std::string_view name);
  void tapObject(const std::vector<std::string>& words, bool lift);
  void tapAt(const std::vector<std::string>& words, bool lift);
  void shot(const std::vector<std::string>& words);
  void expect(std::string_view line);
  void netwait();
  std::string objectLine(std::string_view name);
  std::string valueLine(std::string_view name);
  std::string hintLine();
  std::string describeLines();

  GameStage& stage_;
  std::ostream& out_;
  NetworkWait* network_;
  std::vector<const Room*> rooms_;
  bool failed_ = false;
};

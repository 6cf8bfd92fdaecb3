// Keyboard play: a focus that walks the objects a tap reaches in the spoken view's reading
// order (Tab and Shift-Tab), taps the focused one (Enter, Space), goes back (Escape: the
// close-up's close button, else the view's back button) and selects the item in a slot (1 to
// 6). The window rings the focused object on the stage.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/spoken_view.h"

class KeyboardFocus {
 public:
  KeyboardFocus(GameStage& stage, const std::vector<const Room*>& rooms)
      : stage_(stage), rooms_(rooms) {}

  // One object on (`by` 1) or back (-1), round the ends; from no focus, the first or the last.
  void move(int by);
  void press();
  void back();
  void selectSlot(int slot);
  // The focused object's name (empty: none), and its place while the view still offers it.
  const std::string& focused() const { return focused_; }
  std::optional<Rect> ring() const;

 private:
  static void tap(GameStage& stage, const SpokenObject& object);

  GameStage& stage_;
  const std::vector<const Room*>& rooms_;
  std::string focused_;
};

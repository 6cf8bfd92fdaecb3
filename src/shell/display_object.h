// The stage model: every object a player can see or tap, as plain values the core owns. The
// painter reads it and the front-ends hit-test through it, so a headless run sees what a player
// sees, less the pixels.
//
// Objects form a tree. A clip has numbered states; the children of its current state are built
// afresh from their definitions whenever it enters a state (that is the "default look"), while its
// fixed children live as long as the clip. The scene sequence is the root clip: its states are the
// scenes and its fixed children the persistent objects (item buttons, slots, close-up overlay).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bitmap.h"
#include "shell/geometry.h"

struct Handler;
struct ClipDef;

enum class ObjectKind {
  kButton,   // takes taps
  kClip,     // states of its own; takes taps only where it is declared a backdrop
  kText,     // a text field: never takes taps
  kPicture,  // a mask or a drawing: never takes taps
};

struct DisplayObject {
  std::string name;
  ObjectKind kind = ObjectKind::kButton;
  Rect rect;
  bool visible = true;
  bool enabled = true;    // a disabled button is drawn but takes no taps
  bool backdrop = false;  // a clip that swallows taps aimed at what lies under it
  double opacity = 1;
  double rotation = 0;                // degrees, clockwise
  std::optional<std::uint32_t> tint;  // 0xRRGGBB laid over the object
  std::string text;
  int state = 1;
  std::string_view look;                            // what the painter draws here
  std::shared_ptr<const platform::Bitmap> picture;  // a loaded picture the look shows; null: none
  const Handler* onTap = nullptr;
  const Handler* onDown = nullptr;
  const ClipDef* clip = nullptr;
  std::vector<DisplayObject> stateChildren;  // drawn first
  std::vector<DisplayObject> fixedChildren;  // drawn above the state's children
  DisplayObject* parent = nullptr;

  bool takesTaps() const {
    return enabled && (kind == ObjectKind::kButton || (kind == ObjectKind::kClip && backdrop));
  }
};

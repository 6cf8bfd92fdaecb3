// The hint control's answer over a room: its first press tells the current step's nudge in a
// panel like the tutorial's, its second points the tutorial's hand at what to tap (and marks the
// slot, when that is an item in the bar), its third puts both away. They are pictures: taps go
// through them to what they point at, and any tap but the control's own takes them away, since
// it may have moved the room past them. Nothing of it is a room flag or saved.
#pragma once

#include <vector>

#include "content/hint_handlers.h"
#include "shell/scene_def.h"
#include "shell/tapped.h"

class GameStage;

// hint_txt, hint_slot and hint_hand: persistent, hidden until asked for, above the bar.
const std::vector<ObjectDef>& hintMarks();

void run(GameStage& stage, const Tapped& tapped, const showHint_fnc& h);
// Takes the marks away: every other tap does.
void clearHint(GameStage& stage);

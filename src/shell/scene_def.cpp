/*
 * Finds the first state carrying a label, skipping null states.
 */
#include "shell/scene_def.h"

int ClipDef::stateLabelled(std::string_view label) const {
  for (int n = 1; n <= stateCount(); ++n) {
    if (states[n - 1] && states[n - 1]->label == label) return n;
  }
  return 0;
}

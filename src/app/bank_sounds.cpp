/*
 * Hands the bank's member names to a renderer in the bank's own order.
 */
#include "app/bank_sounds.h"

#include "shell/sound_bank.h"

synth::SoundRenderer bankSounds() {
  std::vector<std::string_view> members;
  for (const SoundInfo& info : SoundBank::members())
    members.push_back(info.member);
  return synth::SoundRenderer(std::move(members));
}

#include "app/web/web_audio.h"

#include <emscripten.h>

#include <algorithm>

#include "app/bank_sounds.h"

// clang-format off
// The page's side: Module.rl.sounds holds an AudioBuffer by sound, Module.rl.playing every
// playback that has not ended, by id. Without WebAudio the game plays silently.
EM_JS(void, rl_audio_setup, (), {
  var rl = Module.rl = Module.rl || {};
  rl.sounds = [];
  rl.playing = new Map();
  rl.volume = 1;
  rl.startVoice = function(id, playback) {
    var source = rl.audio.createBufferSource();
    source.buffer = rl.sounds[playback.sound];
    source.loop = playback.repeats > 1;
    source.connect(rl.gain);
    source.onended = function() { if (rl.playing.get(id) === playback) rl.playing.delete(id); };
    source.start();
    if (source.loop) source.stop(rl.audio.currentTime + source.buffer.duration * playback.repeats);
    playback.source = source;
  };
  // Browsers open audio only in answer to a touch (some only when the finger lifts): called on
  // both, it opens it once and resumes it if the browser suspended it.
  rl.unlockAudio = function() {
    if (rl.audio) { if (rl.audio.state == "suspended") rl.audio.resume(); return; }
    try {
      rl.audio = new AudioContext({latencyHint: "interactive"});
      rl.gain = rl.audio.createGain();
      rl.gain.gain.value = rl.volume;
      rl.gain.connect(rl.audio.destination);
      var now = performance.now();
      rl.playing.forEach(function(playback, id) {
        var lasts = rl.sounds[playback.sound].duration * 1000 * playback.repeats;
        if (now - playback.at < lasts) rl.startVoice(id, playback); else rl.playing.delete(id);
      });
      rl.audio.resume();
    } catch (e) {
      rl.audio = {state: "closed"};
      rl.playing.clear();
      console.warn("roomlock: playing without sound (" + e + ")");
    }
  };
});
EM_JS(void, rl_audio_sound, (int sound, const short* samples, int count, int rate), {
  var buffer = new AudioBuffer({length: count, sampleRate: rate, numberOfChannels: 1});
  var data = buffer.getChannelData(0);
  for (var i = 0; i < count; i++) data[i] = HEAP16[(samples >> 1) + i] / 32768;
  Module.rl.sounds[sound] = buffer;
});
EM_JS(void, rl_audio_play, (int id, int sound, int repeats), {
  var rl = Module.rl;
  if (rl.audio && rl.audio.state == "closed") return;
  var playback = {sound: sound, repeats: repeats, at: performance.now()};
  rl.playing.set(id, playback);
  if (rl.audio) rl.startVoice(id, playback);
});
EM_JS(void, rl_audio_stop, (int id), {
  var playback = Module.rl.playing.get(id);
  if (!playback) return;
  Module.rl.playing.delete(id);
  if (playback.source) playback.source.stop();
});
EM_JS(void, rl_audio_volume, (double volume), {
  var rl = Module.rl;
  rl.volume = volume;
  if (rl.gain) rl.gain.gain.value = volume;
});
// clang-format on

namespace web {

WebAudio::WebAudio() : sounds_(bankSounds()), onPage_(static_cast<std::size_t>(sounds_.count())) {
  rl_audio_setup();
}

platform::PlaybackId WebAudio::play(int id, std::string_view, int repeats) {
  const platform::PlaybackId playback = next_++;
  // A sound the bank does not have, or one without samples, plays as the mixer's empty voice
  // would: it has an id and is silent.
  if (id < 0 || id >= sounds_.count()) return playback;
  const auto samples = sounds_.finish(id);
  if (samples.empty()) return playback;
  if (!onPage_[id]) {
    rl_audio_sound(id, samples.data(), static_cast<int>(samples.size()), synth::kSampleRate);
    onPage_[id] = true;
  }
  rl_audio_play(static_cast<int>(playback), id, std::max(repeats, 1));
  return playback;
}

void WebAudio::stop(platform::PlaybackId playback, std::string_view) {
  rl_audio_stop(static_cast<int>(playback));
}

void WebAudio::setVolume(double volume) {
  rl_audio_volume(volume);
}

}  // namespace web

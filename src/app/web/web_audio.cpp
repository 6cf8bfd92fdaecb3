#include "app/web/web_audio.h"

#include <emscripten.h>

#include <span>

#include "app/bank_sounds.h"

namespace {

web::WebAudio* playing = nullptr;  // the one the page pulls from

}  // namespace

// The page's pull: one buffer of mono floats at the synthesizer's rate.
extern "C" EMSCRIPTEN_KEEPALIVE const float* rl_mix(int frames) {
  return playing ? playing->mix(frames) : nullptr;
}

// clang-format off
// Opened by the first touch (browsers allow no sound before one). A short buffer keeps a tap and
// its sound together (46 ms); without WebAudio, or at a rate the browser cannot run, the game
// plays silently.
EM_JS(void, rl_audio_setup, (int rate), {
  Module.rl = Module.rl || {};
  Module.rl.unlockAudio = function() {
    if (Module.rl.audio) { if (Module.rl.audio.state == "suspended") Module.rl.audio.resume(); return; }
    try {
      var audio = new AudioContext({sampleRate: rate, latencyHint: "interactive"});
      var node = audio.createScriptProcessor(1024, 0, 1);
      node.onaudioprocess = function(event) {
        var out = event.outputBuffer.getChannelData(0);
        var from = Module._rl_mix(out.length);
        if (from) out.set(HEAPF32.subarray(from >> 2, (from >> 2) + out.length));
        else out.fill(0);
      };
      node.connect(audio.destination);
      Module.rl.audio = audio;
      Module.rl.audioNode = node;
      audio.resume();
    } catch (e) {
      Module.rl.audio = {state: "closed"};
      console.warn("roomlock: playing without sound (" + e + ")");
    }
  };
});
// clang-format on

namespace web {

WebAudio::WebAudio() : sounds_(bankSounds()) {
  playing = this;
  rl_audio_setup(synth::kSampleRate);
}

WebAudio::~WebAudio() {
  playing = nullptr;
}

platform::PlaybackId WebAudio::play(int id, std::string_view, int repeats) {
  if (id < 0 || id >= sounds_.count()) return mixer_.play({}, repeats);
  return mixer_.play(sounds_.finish(id), repeats);
}

void WebAudio::stop(platform::PlaybackId playback, std::string_view) {
  mixer_.stop(playback);
}

const float* WebAudio::mix(int frames) {
  out_.resize(static_cast<std::size_t>(frames));
  mixer_.mix(out_);
  return out_.data();
}

}  // namespace web

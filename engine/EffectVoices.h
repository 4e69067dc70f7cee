#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <vector>

namespace engine {

// Which effect ids a sound backend plays on one voice. Copies of one effect (the
// same file and settings) started in the same frame share the first copy's voice,
// so that ten at once sound like one instead of summing to a clipped burst ten
// times as loud. Every id stays the game's: the shared voice ends when the last of
// its ids is stopped. An id that shares nothing is its own voice.
class EffectVoices {
 public:
  struct Sound {
    std::filesystem::path path;
    bool loop = false;
    float pitch = 1.0f, pan = 0.0f, gain = 1.0f;
    bool operator==(const Sound&) const = default;
  };

  // The voice `id` plays on: that of a copy started earlier in this frame and not
  // stopped, or `id` itself, which the backend then starts.
  unsigned start(unsigned id, const Sound& sound);
  // The voice an id plays on; 0 once that id is stopped while its voice plays on.
  unsigned voiceOf(unsigned id) const;
  // The voice to silence now that `id` is stopped; 0 while other ids still share it.
  unsigned stop(unsigned id);
  // The voice has gone (its channel taken by another sound, or it never started):
  // its ids are forgotten.
  void forget(unsigned voice);
  void clear();

 private:
  void startFrame();

  long long frame_ = -1;
  // The voices started in this frame and still playing, by what they play.
  std::vector<std::pair<Sound, unsigned>> startedThisFrame_;
  // Each copy's voice, and each shared voice's ids not yet stopped (its own included).
  std::map<unsigned, unsigned> copies_;
  std::map<unsigned, std::set<unsigned>> liveIds_;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>

#include "engine/AudioBackend.h"

namespace engine {

// The game's audio: one music track and sound effects by file name. Effect ids are
// non-zero and never reused in a run; stopping an unknown or finished id does
// nothing.
class AudioEngine {
 public:
  static AudioEngine& instance();
  // Replaces the backend (the default records nothing and plays nothing).
  void setBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }

  void playBackgroundMusic(const std::string& file, bool loop);
  void setBackgroundMusicVolume(float volume);
  float backgroundMusicVolume() const { return volume_; }
  unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                      float gain = 1.0f);
  void stopEffect(unsigned id);
  void stopAllEffects();

 private:
  AudioEngine();

  std::unique_ptr<AudioBackend> backend_;
  unsigned nextId_ = 1;
  float volume_ = 1.0f;
};

}  // namespace engine

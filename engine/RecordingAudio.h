#pragma once

#include <string>
#include <vector>

#include "engine/AudioBackend.h"

namespace engine {

// Keeps every audio call with the virtual time it happened at, for tests and the
// headless driver.
class RecordingAudio : public AudioBackend {
 public:
  struct Call {
    double time;
    std::string op;  // music, volume, effect, stop, stopAll
    std::string file;
    bool loop = false;
    float value = 0.0f;  // volume
    float pitch = 1.0f, pan = 0.0f, gain = 1.0f;
    unsigned id = 0;
  };

  void playMusic(const std::string& file, const std::optional<std::filesystem::path>& path, bool loop) override;
  void setMusicVolume(float volume) override;
  void playEffect(unsigned id, const std::string& file, const std::optional<std::filesystem::path>& path, bool loop,
                  float pitch, float pan, float gain) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;

  const std::vector<Call>& calls() const { return calls_; }
  // Hands over the calls recorded so far and starts a new record.
  std::vector<Call> take();

 private:
  static double now();
  std::vector<Call> calls_;
};

}  // namespace engine

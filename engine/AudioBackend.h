#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// What actually makes (or records) sound. `path` is the located file, or nothing
// when it is missing: the call still happens, silently.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void playMusic(const std::string& file, const std::optional<std::filesystem::path>& path, bool loop) = 0;
  virtual void setMusicVolume(float volume) = 0;
  virtual void playEffect(unsigned id, const std::string& file, const std::optional<std::filesystem::path>& path,
                          bool loop, float pitch, float pan, float gain) = 0;
  virtual void stopEffect(unsigned id) = 0;
  virtual void stopAllEffects() = 0;
};

}  // namespace engine

#pragma once

#include <SDL_mixer.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/AudioBackend.h"

// Sound through SDL_mixer: one music stream and effects on mixing channels. Ids
// come from the engine; an id whose channel has moved on to another effect is
// finished. Without a sound device everything stays silent after one warning.
class SdlAudio : public engine::AudioBackend {
 public:
  static constexpr int kChannels = 32;

  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool isOpen() const { return open_; }
  bool isPlaying(unsigned id) const;

  void playMusic(const std::string& file, const std::optional<std::filesystem::path>& path, bool loop) override;
  void setMusicVolume(float volume) override;
  void playEffect(unsigned id, const std::string& file, const std::optional<std::filesystem::path>& path, bool loop,
                  float pitch, float pan, float gain) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;

 private:
  bool open();
  Mix_Chunk* chunk(const std::string& file, const std::filesystem::path& path);
  int channelOf(unsigned id) const;
  static void setPan(int channel, float pan);

  bool open_ = false;
  Mix_Music* music_ = nullptr;
  float musicVolume_ = 1.0f;
  std::map<std::filesystem::path, Mix_Chunk*> chunks_;  // null for a file that cannot be played
  std::set<std::filesystem::path> unplayableMusic_;
  std::vector<unsigned> channelOwners_;
};

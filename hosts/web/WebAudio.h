#pragma once

#include "engine/AudioBackend.h"

// Sound through the page's Web Audio context (web_audio.js). Every sound of the
// asset folder is decoded at launch, since the game expects an effect to start at
// once; the context is unlocked by the first touch that ends, as browsers require.
class WebAudio : public engine::AudioBackend {
 public:
  explicit WebAudio(const std::filesystem::path& assetFolder);

  void playMusic(const std::string& file, const std::optional<std::filesystem::path>& path, bool loop) override;
  void setMusicVolume(float volume) override;
  void playEffect(unsigned id, const std::string& file, const std::optional<std::filesystem::path>& path, bool loop,
                  float pitch, float pan, float gain) override;
  void stopEffect(unsigned id) override;
  void stopAllEffects() override;
};

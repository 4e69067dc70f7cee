/*
 * Passes music and effect requests on to the installed backend, after looking each file name up
 * through SoundFiles, and hands out the effect ids itself.
 */
#include "engine/AudioEngine.h"

#include <algorithm>
#include <utility>

#include "engine/RecordingAudio.h"
#include "engine/SoundFiles.h"

namespace engine {

AudioEngine::AudioEngine() : backend_(std::make_unique<RecordingAudio>()) {}

AudioEngine& AudioEngine::instance() {
  static AudioEngine engine;
  return engine;
}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
  // A null argument installs a fresh RecordingAudio, so backend_ is never null and the other
  // methods use it unchecked.
  backend_ = backend ? std::move(backend) : std::make_unique<RecordingAudio>();
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
  backend_->playMusic(file, SoundFiles::locate(file), loop);
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
  // A volume of 1.5 is kept and sent as 1.0, so backgroundMusicVolume() reports the clamped value.
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  backend_->setMusicVolume(volume_);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
  const unsigned id = nextId_++;
  backend_->playEffect(id, file, SoundFiles::locate(file), loop, pitch, pan, gain);
  return id;
}

void AudioEngine::stopEffect(unsigned id) { backend_->stopEffect(id); }

void AudioEngine::stopAllEffects() { backend_->stopAllEffects(); }

}  // namespace engine

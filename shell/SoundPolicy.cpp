/*
 * Keeps the two mute flags and the music volume in step; effects do not look at the flags.
 */
#include "shell/SoundPolicy.h"

#include "engine/AudioEngine.h"
#include "shell/GameState.h"

bool SoundPolicy::toggleMute() {
  auto& audio = engine::AudioEngine::instance();
  if (isSoundOn) {
    isSoundOn = false;
    isBG_Sound = true;
    // Unmuting always sets 0.5, even if the music was at 1.0 before.
    audio.setBackgroundMusicVolume(kAudibleVolume);
  } else {
    isSoundOn = true;
    isBG_Sound = false;
    audio.setBackgroundMusicVolume(kSilentVolume);
  }
  return isSoundOn;
}

unsigned SoundPolicy::playEffect(const std::string& file, Loop loop) {
  return engine::AudioEngine::instance().playEffect(file, loop == Loop::On, 1.0f, 0.0f, 1.0f);
}

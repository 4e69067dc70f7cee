#pragma once

#include <string>

// The one music track plays for the whole run; the two sound buttons share one
// mute state and only ever change the music's volume. Effects are never muted.
class SoundPolicy {
 public:
  static constexpr const char* kMusicFile = "MAIN SCRREN.mp3";
  // The one tap effect of every button, arrow, panel item and tool pick-up.
  static constexpr const char* kTapSound = "Tap_Sound.mp3";
  static constexpr float kAudibleVolume = 0.5f;
  static constexpr float kForegroundVolume = 1.0f;
  static constexpr float kSilentVolume = 0.0f;

  // Flips the shared mute state and sets the music volume to match; returns true
  // when the music is now muted.
  static bool toggleMute();
  enum class Loop { Off, On };

  // Plays an effect with the standard settings (pitch 1, pan 0, gain 1), once or
  // looped; a looped one plays until its id is stopped.
  static unsigned playEffect(const std::string& file, Loop loop = Loop::Off);
};

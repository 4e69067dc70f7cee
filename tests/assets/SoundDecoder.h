#pragma once

#include <filesystem>
#include <vector>

// Decodes a sound file to mono 16-bit samples at 44.1 kHz through SDL_mixer
// (dummy audio driver), the way the window host loads effects.
class SoundDecoder {
 public:
  static constexpr int kRate = 44100;

  static SoundDecoder& instance();
  // Empty when the file cannot be decoded.
  std::vector<short> decode(const std::filesystem::path& file);
  bool ready() const { return open_; }

 private:
  SoundDecoder();
  ~SoundDecoder();
  bool open_ = false;
};

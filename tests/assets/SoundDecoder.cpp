/*
 * Opens the mixer once in mono at kRate and lets it convert each file to that format on loading,
 * so the samples can be copied straight out. If opening fails, decode returns nothing.
 */
#include "SoundDecoder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>

SoundDecoder& SoundDecoder::instance() {
  static SoundDecoder decoder;
  return decoder;
}

SoundDecoder::SoundDecoder() {
  // Must precede SDL_Init, which picks the driver; the final 0 keeps one already set in the
  // environment.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_AUDIO) != 0) return;
  Mix_Init(MIX_INIT_MP3);
  open_ = Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024) == 0;
}

SoundDecoder::~SoundDecoder() {
  if (open_) Mix_CloseAudio();
  Mix_Quit();
  SDL_Quit();
}

std::vector<short> SoundDecoder::decode(const std::filesystem::path& file) {
  std::vector<short> samples;
  if (!open_) return samples;
  Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
  if (!chunk) return samples;
  // The length is in bytes: 88200 bytes make 44100 samples, one second.
  samples.resize(chunk->alen / sizeof(short));
  std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(short));
  Mix_FreeChunk(chunk);
  return samples;
}

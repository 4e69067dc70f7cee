#include "hosts/desktop/SdlAudio.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "engine/SoundFiles.h"
#include "engine/Warnings.h"

namespace {

// Every sound of the game is an MP3: a file the decoder refuses is not one.
constexpr const char* kNotAnMp3 = "not an MP3";

int mixerVolume(float unit) { return static_cast<int>(std::lround(std::clamp(unit, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// Sound libraries print pages of their own when there is no sound card, and the
// MP3 decoder notes every bad frame of a broken file, with no switch to quiet it
// that SDL_mixer passes on; while the device opens and while a file loads,
// standard error goes nowhere and our one warning says it instead.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere >= 0) {
      dup2(nowhere, STDERR_FILENO);
      close(nowhere);
    }
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

}  // namespace

// Opened in the body: open() fills members declared after open_.
SdlAudio::SdlAudio() { open_ = open(); }

bool SdlAudio::open() {
  std::optional<QuietStandardError> quiet(std::in_place);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    quiet.reset();
    engine::Warnings::once("audio", std::string("no sound device (") + SDL_GetError() + "); the game plays silent");
    return false;
  }
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    quiet.reset();
    engine::Warnings::once("audio", std::string("no sound device (") + Mix_GetError() + "); the game plays silent");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  channelOwners_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), 0);
  return true;
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [path, sound] : chunks_) Mix_FreeChunk(sound);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::playMusic(const std::string& file, const std::optional<std::filesystem::path>& path, bool loop) {
  if (!open_ || !path || unplayableMusic_.contains(*path)) return;
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  {
    QuietStandardError quiet;
    music_ = Mix_LoadMUS(path->c_str());
  }
  if (!music_) {
    // Remembered, so the decoder does not try the same broken file at every play.
    unplayableMusic_.insert(*path);
    engine::SoundFiles::warnUnplayable(file, *path, kNotAnMp3);
    return;
  }
  Mix_PlayMusic(music_, loop ? -1 : 1);
  Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void SdlAudio::setMusicVolume(float volume) {
  musicVolume_ = volume;
  if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

Mix_Chunk* SdlAudio::chunk(const std::string& file, const std::filesystem::path& path) {
  if (auto known = chunks_.find(path); known != chunks_.end()) return known->second;
  Mix_Chunk* sound = nullptr;
  {
    QuietStandardError quiet;
    sound = Mix_LoadWAV(path.c_str());
  }
  if (!sound) engine::SoundFiles::warnUnplayable(file, path, kNotAnMp3);
  chunks_.emplace(path, sound);
  return sound;
}

void SdlAudio::playEffect(unsigned id, const std::string& file, const std::optional<std::filesystem::path>& path,
                          bool loop, float pitch, float pan, float gain) {
  if (!open_ || !path) return;
  if (pitch != 1.0f) engine::Warnings::once("pitch", "sound pitch is not supported here; effects play at pitch 1");
  Mix_Chunk* sound = chunk(file, *path);
  if (!sound) return;
  const int channel = Mix_PlayChannel(-1, sound, loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(channelOwners_.size())) return;  // every channel busy
  channelOwners_[static_cast<std::size_t>(channel)] = id;
  Mix_Volume(channel, mixerVolume(gain));
  setPan(channel, pan);
}

// Pan -1 is all left, 1 all right; the near side keeps full strength.
void SdlAudio::setPan(int channel, float pan) {
  const float clamped = std::clamp(pan, -1.0f, 1.0f);
  const auto side = [](float strength) { return static_cast<Uint8>(std::lround(std::min(strength, 1.0f) * 255)); };
  Mix_SetPanning(channel, side(1.0f - clamped), side(1.0f + clamped));
}

int SdlAudio::channelOf(unsigned id) const {
  if (id == 0) return -1;
  const auto found = std::find(channelOwners_.begin(), channelOwners_.end(), id);
  return found == channelOwners_.end() ? -1 : static_cast<int>(found - channelOwners_.begin());
}

bool SdlAudio::isPlaying(unsigned id) const {
  const int channel = channelOf(id);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudio::stopEffect(unsigned id) {
  const int channel = channelOf(id);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  channelOwners_[static_cast<std::size_t>(channel)] = 0;
}

void SdlAudio::stopAllEffects() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  std::fill(channelOwners_.begin(), channelOwners_.end(), 0);
}

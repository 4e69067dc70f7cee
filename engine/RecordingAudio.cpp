/*
 * Appends one entry per audio call, stamped with the Director's time, and plays nothing; the
 * resolved file path is dropped.
 */
#include "engine/RecordingAudio.h"

#include <utility>

#include "engine/Director.h"

namespace engine {

double RecordingAudio::now() { return Director::instance().time(); }

void RecordingAudio::playMusic(const std::string& file, const std::optional<std::filesystem::path>&, bool loop) {
  calls_.push_back({now(), "music", file, loop});
}

void RecordingAudio::setMusicVolume(float volume) {
  Call call{now(), "volume", ""};
  call.value = volume;
  calls_.push_back(call);
}

void RecordingAudio::playEffect(unsigned id, const std::string& file, const std::optional<std::filesystem::path>&,
                                bool loop, float pitch, float pan, float gain) {
  // Filled by position: 0.0f takes the `value` slot, so that pitch, pan, gain and id land in their
  // own fields.
  calls_.push_back({now(), "effect", file, loop, 0.0f, pitch, pan, gain, id});
}

void RecordingAudio::stopEffect(unsigned id) {
  Call call{now(), "stop", ""};
  call.id = id;
  calls_.push_back(call);
}

void RecordingAudio::stopAllEffects() { calls_.push_back({now(), "stopAll", ""}); }

// Moves the list out and leaves an empty one in its place.
std::vector<RecordingAudio::Call> RecordingAudio::take() { return std::exchange(calls_, {}); }

}  // namespace engine

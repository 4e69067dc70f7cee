/*
 * Maps effect ids to voices by comparing each new sound with those started in the same director
 * frame. The maps gain entries only when a copy appears, so an id found in neither is its own
 * voice.
 */
#include "engine/EffectVoices.h"

#include <algorithm>

#include "engine/Director.h"

namespace engine {

void EffectVoices::startFrame() {
  const long long frame = Director::instance().frameCount();
  if (frame == frame_) return;
  frame_ = frame;
  startedThisFrame_.clear();
}

unsigned EffectVoices::start(unsigned id, const Sound& sound) {
  startFrame();
  for (const auto& [started, voice] : startedThisFrame_) {
    if (!(started == sound)) continue;
    copies_[id] = voice;
    auto& live = liveIds_[voice];
    // The first copy also enters the voice's own id. With ids 5 and 6 sharing voice 5, the set
    // becomes {5, 6}; stop(5) then returns 0 and stop(6) returns 5.
    if (live.empty()) live.insert(voice);
    live.insert(id);
    return voice;
  }
  startedThisFrame_.emplace_back(sound, id);
  return id;
}

unsigned EffectVoices::voiceOf(unsigned id) const {
  const auto copy = copies_.find(id);
  const unsigned voice = copy == copies_.end() ? id : copy->second;
  const auto live = liveIds_.find(voice);
  if (live != liveIds_.end() && !live->second.contains(id)) return 0;
  return voice;
}

unsigned EffectVoices::stop(unsigned id) {
  const auto copy = copies_.find(id);
  const unsigned voice = copy == copies_.end() ? id : copy->second;
  if (auto live = liveIds_.find(voice); live != liveIds_.end()) {
    live->second.erase(id);
    if (!live->second.empty()) return 0;
  }
  forget(voice);
  return voice;
}

void EffectVoices::forget(unsigned voice) {
  liveIds_.erase(voice);
  std::erase_if(copies_, [voice](const auto& copy) { return copy.second == voice; });
  // Without this, a later copy in the same frame would join a voice that has ended.
  std::erase_if(startedThisFrame_, [voice](const auto& started) { return started.second == voice; });
}

void EffectVoices::clear() {
  startedThisFrame_.clear();
  copies_.clear();
  liveIds_.clear();
}

}  // namespace engine

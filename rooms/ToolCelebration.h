#pragma once

namespace engine {
class Layer;
class ParticleSystem;
}  // namespace engine

// The reward for a finished tool, the same in every room: "completion.mp3" and
// a "ToolComplete.plist" burst in the middle of the screen.
class ToolCelebration {
 public:
  static constexpr int kZOrder = 100;
  static constexpr const char* kFile = "ToolComplete.plist";

  // Plays it on `room` and returns the new emitter, which the room keeps as its
  // latest; earlier ones stay where they are.
  static engine::ParticleSystem* play(engine::Layer* room);
};

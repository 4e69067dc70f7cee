#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Vec2.h"

namespace engine {

struct ColorRange {
  float r = 1, g = 1, b = 1, a = 1;
};

// An emitter description in the common particle-designer property-list format.
struct ParticleDescription {
  enum class Mode { Gravity, Radius };

  Mode mode = Mode::Gravity;
  int maxParticles = 0;
  double duration = -1;  // seconds; -1 emits for ever
  float life = 1, lifeVariance = 0;
  float angle = 90, angleVariance = 0;
  Vec2 sourceVariance;
  float startSize = 16, startSizeVariance = 0, endSize = -1, endSizeVariance = 0;
  float startSpin = 0, startSpinVariance = 0, endSpin = 0, endSpinVariance = 0;
  ColorRange startColor, startColorVariance{0, 0, 0, 0}, endColor, endColorVariance{0, 0, 0, 0};
  // Gravity mode
  Vec2 gravity;
  float speed = 0, speedVariance = 0;
  float radialAccel = 0, radialAccelVariance = 0, tangentialAccel = 0, tangentialAccelVariance = 0;
  // Radius mode
  float startRadius = 0, startRadiusVariance = 0, endRadius = 0, endRadiusVariance = 0;
  float rotatePerSecond = 0, rotatePerSecondVariance = 0;
  int blendSource = 770, blendDestination = 771;  // GL enums
  std::string textureFile;

  // Parses the property list; nothing when it is not one or lacks what an
  // emitter needs (a particle count, a life and a texture name). A value that is
  // not a finite number in its field's range gets the field's default and is
  // added to `unusable` as `key "value"`; sizes, positions, radii, speeds and
  // accelerations have ranges of what a screen can show.
  static std::optional<ParticleDescription> parse(const std::vector<unsigned char>& bytes,
                                                  std::vector<std::string>& unusable);
  // The description in an asset file, read and parsed once per asset folder and
  // shared by every emitter made from it; null when the file is missing or not
  // usable. Each problem is warned about once.
  static std::shared_ptr<const ParticleDescription> load(const std::string& file);
};

}  // namespace engine

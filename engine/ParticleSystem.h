#pragma once

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Node.h"
#include "engine/ParticleDescription.h"

namespace engine {

class Texture;

// An emitter made from a particle description file. Particles live in the
// emitter's own space; the simulation is stepped with the frame and draws its
// randomness from a generator of its own, seeded from the engine's seed, so runs
// repeat exactly. A missing or broken description gives an emitter that emits
// nothing.
class ParticleSystem : public Node {
 public:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float radialAccel, tangentialAccel;
    float angle, degreesPerSecond, radius, radiusDelta;
    ColorRange color, colorDelta;
    float size, sizeDelta;
    float spin, spinDelta;
    float timeToLive;
  };
  static constexpr int kParticleLimit = 2000;

  static ParticleSystem* create(const std::string& file);
  explicit ParticleSystem(std::string file);
  bool init() override;
  const char* typeName() const override { return "Particle"; }

  const std::string& file() const { return file_; }
  bool hasDescription() const { return description_ != nullptr; }
  // Seconds; -1 emits for ever.
  void setDuration(double seconds) { duration_ = seconds; }
  double duration() const { return duration_; }
  void stopSystem();
  void resetSystem();
  bool isActive() const { return active_; }

  const std::vector<Particle>& particles() const { return particles_; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  int blendSource() const { return description_ ? description_->blendSource : 770; }
  int blendDestination() const { return description_ ? description_->blendDestination : 771; }

  void onEnter() override;
  void onExit() override;
  void update(Ticks ticks) override;

 private:
  float spread(float variance);
  void emit();
  void advance(Particle& p, float dt) const;

  std::string file_;
  std::shared_ptr<const ParticleDescription> description_;
  int maxParticles_ = 0;
  std::shared_ptr<Texture> texture_;
  std::vector<Particle> particles_;
  std::mt19937 random_;
  double duration_ = -1;
  double elapsed_ = 0;
  double emitCredit_ = 0;
  bool active_ = false;
};

}  // namespace engine

/*
 * Emits the particles of an emitter node and moves them frame by frame. Creation loads a shared
 * description, and entering a scene registers the node with the scheduler, whose updates then
 * emit, age and move particles and drop the expired ones. Without a description `update` returns
 * at once, which is why `emit` and `advance` can dereference it unchecked.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/TextureCache.h"

namespace engine {
namespace {

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

ColorRange clampColor(ColorRange c) {
  return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
          std::clamp(c.a, 0.0f, 1.0f)};
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) { return createNode<ParticleSystem>(file); }

ParticleSystem::ParticleSystem(std::string file) : file_(std::move(file)), random_(Random::deriveSeed()) {}

bool ParticleSystem::init() {
  setAnchorPoint({0.5f, 0.5f});
  description_ = ParticleDescription::load(file_);
  // Still succeeds without a description: returning false would make `createNode` release the node
  // and hand back null.
  if (!description_) return true;
  maxParticles_ = std::min(description_->maxParticles, kParticleLimit);
  texture_ = TextureCache::instance().get(description_->textureFile);
  duration_ = description_->duration;
  particles_.reserve(static_cast<std::size_t>(maxParticles_));
  active_ = true;
  return true;
}

// Ends emission only; particles already out keep moving in `update` until their time runs out.
void ParticleSystem::stopSystem() { active_ = false; }

// Keeps the duration and the generator's state, so a restarted emitter goes on with new random
// values instead of replaying the earlier ones.
void ParticleSystem::resetSystem() {
  particles_.clear();
  elapsed_ = 0;
  emitCredit_ = 0;
  active_ = description_ != nullptr;
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  Director::instance().scheduler().addUpdate(this);
}

void ParticleSystem::onExit() {
  Director::instance().scheduler().removeUpdate(this);
  Node::onExit();
}

// Returns a value from -variance up to, but not including, +variance. A zero variance draws
// nothing, so making one nonzero shifts every later draw of this emitter.
float ParticleSystem::spread(float variance) {
  if (variance == 0.0f) return 0.0f;
  // Dropping 8 of the 32 bits leaves 24, which a float holds exactly; more could round up to 1.
  const float unit = static_cast<float>(random_() >> 8) / 16777216.0f;  // [0, 1)
  return variance * (unit * 2.0f - 1.0f);
}

void ParticleSystem::emit() {
  const ParticleDescription& d = *description_;
  Particle p{};
  p.timeToLive = std::max(0.0f, d.life + spread(d.lifeVariance));
  p.position = {spread(d.sourceVariance.x), spread(d.sourceVariance.y)};
  const ColorRange start =
      clampColor({d.startColor.r + spread(d.startColorVariance.r), d.startColor.g + spread(d.startColorVariance.g),
                  d.startColor.b + spread(d.startColorVariance.b), d.startColor.a + spread(d.startColorVariance.a)});
  const ColorRange end =
      clampColor({d.endColor.r + spread(d.endColorVariance.r), d.endColor.g + spread(d.endColorVariance.g),
                  d.endColor.b + spread(d.endColorVariance.b), d.endColor.a + spread(d.endColorVariance.a)});
  // The floor keeps the per-second rates below finite when a particle's life is zero.
  const float life = std::max(p.timeToLive, 1e-3f);
  p.color = start;
  p.colorDelta = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                  (end.a - start.a) / life};
  p.size = std::max(0.0f, d.startSize + spread(d.startSizeVariance));
  // A negative end size means the particle keeps its start size, giving a delta of 0.
  const float endSize = d.endSize < 0 ? p.size : std::max(0.0f, d.endSize + spread(d.endSizeVariance));
  p.sizeDelta = (endSize - p.size) / life;
  p.spin = d.startSpin + spread(d.startSpinVariance);
  p.spinDelta = (d.endSpin + spread(d.endSpinVariance) - p.spin) / life;
  const float direction = radians(d.angle + spread(d.angleVariance));
  if (d.mode == ParticleDescription::Mode::Gravity) {
    const float speed = d.speed + spread(d.speedVariance);
    p.velocity = {std::cos(direction) * speed, std::sin(direction) * speed};
    p.radialAccel = d.radialAccel + spread(d.radialAccelVariance);
    p.tangentialAccel = d.tangentialAccel + spread(d.tangentialAccelVariance);
  } else {
    p.radius = d.startRadius + spread(d.startRadiusVariance);
    p.radiusDelta = (d.endRadius + spread(d.endRadiusVariance) - p.radius) / life;
    p.angle = direction;
    // Holds radians per second despite the field's name, as `advance` adds it to an angle in
    // radians.
    p.degreesPerSecond = radians(d.rotatePerSecond + spread(d.rotatePerSecondVariance));
  }
  particles_.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
  const ParticleDescription& d = *description_;
  if (d.mode == ParticleDescription::Mode::Gravity) {
    Vec2 radial;
    const float length = std::hypot(p.position.x, p.position.y);
    // At the emitter's centre there is no outward direction, and dividing by the length would
    // fail.
    if (length > 0.0f) radial = p.position * (1.0f / length);
    // The outward direction turned a quarter: (1, 0) becomes (0, 1).
    const Vec2 tangential{-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel};
    const Vec2 accel = d.gravity + radial * p.radialAccel + tangential;
    p.velocity = p.velocity + accel * dt;
    p.position = p.position + p.velocity * dt;
  } else {
    p.angle += p.degreesPerSecond * dt;
    p.radius += p.radiusDelta * dt;
    // The minus signs put the particle opposite its angle: angle 0 and radius 10 give (-10, 0).
    p.position = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
  }
  p.color = clampColor({p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt,
                        p.color.b + p.colorDelta.b * dt, p.color.a + p.colorDelta.a * dt});
  p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
  p.spin += p.spinDelta * dt;
}

void ParticleSystem::update(Ticks ticks) {
  if (!description_) return;
  const float dt = static_cast<float>(ticksToSeconds(ticks));
  if (active_ && maxParticles_ > 0) {
    // Keeps the emitter about full: 100 particles living 2 seconds give 50 a second, so a 0.05
    // second step earns 2.5 credit, emits two and carries 0.5 over.
    const double rate = maxParticles_ / std::max(description_->life, 1e-3f);
    emitCredit_ += rate * dt;
    while (emitCredit_ >= 1.0 && static_cast<int>(particles_.size()) < maxParticles_) {
      emit();
      emitCredit_ -= 1.0;
    }
    // A full emitter saves at most one particle's credit, so freed places don't refill in a burst.
    if (static_cast<int>(particles_.size()) >= maxParticles_) emitCredit_ = std::min(emitCredit_, 1.0);
    elapsed_ += dt;
    if (duration_ >= 0 && elapsed_ >= duration_) active_ = false;
  }
  // Particles emitted in this step are aged by it too.
  for (Particle& p : particles_) {
    p.timeToLive -= dt;
    if (p.timeToLive > 0.0f) advance(p, dt);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.timeToLive <= 0.0f; });
}

}  // namespace engine

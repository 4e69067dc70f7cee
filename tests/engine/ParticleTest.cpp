/*
 * Runs particle emitters inside an empty scene, frame by frame, and checks what they hold along
 * the way. The fixture starts the scene when the first emitter is asked for and adds later ones to
 * the same scene, since an emitter is observed by advancing the engine. Sixty frames make one
 * second, which is how the frame counts relate to the durations and lifetimes. Covered are a
 * burst's end, endless emission with stop and restart, repeatability per seed, and descriptions
 * with unusable numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Warnings.h"

using engine::ParticleSystem;

namespace {

class ParticleTest : public EngineTest {
 protected:
  ParticleSystem* emitter(const std::string& file = "sparkle.plist") {
    if (!scene_) scene_ = runEmptyScene();
    auto* system = ParticleSystem::create(file);
    scene_->addChild(system);
    return system;
  }
  // Not owned here; null until the first call to emitter().
  engine::Scene* scene_ = nullptr;
};

TEST_F(ParticleTest, ABurstEmitsForItsDurationThenDiesOut) {
  ParticleSystem* burst = emitter();
  ASSERT_TRUE(burst->hasDescription());
  EXPECT_DOUBLE_EQ(burst->duration(), 0.5);
  // 15 frames are 0.25 s, half of the 0.5 s duration; the next 15 bring the burst to its end.
  // Particles already out live on after that.
  frames(15);
  EXPECT_TRUE(burst->isActive());
  EXPECT_GT(burst->particles().size(), 0u);
  EXPECT_LE(burst->particles().size(), 30u);
  frames(15);
  EXPECT_FALSE(burst->isActive());
  frames(90);  // longest life is 1.2 s
  EXPECT_TRUE(burst->particles().empty());
}

TEST_F(ParticleTest, EndlessEmittersKeepGoingAndStopAndRestartOnRequest) {
  ParticleSystem* ambient = emitter();
  // A negative duration means no end: 600 frames are 10 s, twenty times what the file asks for.
  ambient->setDuration(-1);
  frames(600);
  EXPECT_TRUE(ambient->isActive());
  EXPECT_GT(ambient->particles().size(), 10u);
  // Stopping only ends emission; the particles already out need the 90 frames to die.
  ambient->stopSystem();
  frames(90);
  EXPECT_TRUE(ambient->particles().empty());
  ambient->resetSystem();
  EXPECT_TRUE(ambient->isActive());
  frames(5);
  EXPECT_FALSE(ambient->particles().empty());
}

TEST_F(ParticleTest, TheSameSeedGivesTheSameParticles) {
  auto run = [this] {
    // Seeding comes before the emitter is created, so numbers drawn during its set-up repeat as
    // well.
    engine::Random::seed(7);
    ParticleSystem* burst = emitter();
    frames(20);
    std::vector<float> xs;
    for (const auto& p : burst->particles()) xs.push_back(p.position.x);
    return xs;
  };
  const std::vector<float> first = run();
  const std::vector<float> second = run();
  // Two empty lists would compare equal and prove nothing.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
}

// Descriptions with numbers no field can take: each bad value gets the field's
// default, the file one warning naming them, and the emitter runs on.
TEST_F(ParticleTest, NumbersThatAreNotFiniteOrOutOfRangeGetTheirDefaults) {
  struct Case {
    const char* file;
    int maxParticles, blendSource, blendDestination;
    const char* named;  // the values the warning lists
  };
  // The values that are not listed as bad come from the file and must survive: 30 particles in the
  // second, destination 1 in the others. Among the bad ones, 1e400 is beyond a double and 1e39
  // beyond a float, while 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits instead of
  // falling back to 770.
  const Case cases[] = {
      {"particles_nan.plist", 0, 770, 1, "maxParticles \"nan\", speed \"nan\", blendFuncSource \"NaN\""},
      {"particles_infinite.plist", 30, 770, 771,
       "angle \"1e400\", gravityy \"-infinity\", blendFuncDestination \"inf\""},
      {"particles_huge.plist", 0, 770, 1,
       "maxParticles \"1e300\", startParticleSize \"1e39\", blendFuncSource \"4294967297\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    engine::Warnings::reset();
    ParticleSystem* system = emitter(c.file);
    ASSERT_TRUE(system->hasDescription());
    EXPECT_EQ(system->blendSource(), c.blendSource);
    EXPECT_EQ(system->blendDestination(), c.blendDestination);
    frames(20);
    EXPECT_LE(system->particles().size(), static_cast<std::size_t>(c.maxParticles));
    // With a maximum of 0 nothing may appear in 20 frames; with 30 something must.
    EXPECT_EQ(system->particles().empty(), c.maxParticles == 0);
    for (const auto& p : system->particles()) {
      EXPECT_TRUE(std::isfinite(p.position.x) && std::isfinite(p.position.y) && std::isfinite(p.size));
    }
    // Loading the same file again must not add a second warning.
    ParticleSystem::create(c.file);
    ASSERT_EQ(engine::Warnings::issued().size(), 1u);
    const std::string& warning = engine::Warnings::issued().front();
    EXPECT_NE(warning.find(c.file), std::string::npos) << warning;
    EXPECT_NE(warning.find(c.named), std::string::npos) << warning;
  }
}

}  // namespace

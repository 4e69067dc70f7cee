#include <gtest/gtest.h>

#include <vector>

#include "EngineTest.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Scene.h"

using engine::ParticleSystem;

namespace {

class ParticleTest : public EngineTest {
 protected:
  ParticleSystem* emitter() {
    if (!scene_) scene_ = runEmptyScene();
    auto* system = ParticleSystem::create("sparkle.plist");
    scene_->addChild(system);
    return system;
  }
  engine::Scene* scene_ = nullptr;
};

TEST_F(ParticleTest, ABurstEmitsForItsDurationThenDiesOut) {
  ParticleSystem* burst = emitter();
  ASSERT_TRUE(burst->hasDescription());
  EXPECT_DOUBLE_EQ(burst->duration(), 0.5);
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
  ambient->setDuration(-1);
  frames(600);
  EXPECT_TRUE(ambient->isActive());
  EXPECT_GT(ambient->particles().size(), 10u);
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
    engine::Random::seed(7);
    ParticleSystem* burst = emitter();
    frames(20);
    std::vector<float> xs;
    for (const auto& p : burst->particles()) xs.push_back(p.position.x);
    return xs;
  };
  const std::vector<float> first = run();
  const std::vector<float> second = run();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
}

}  // namespace

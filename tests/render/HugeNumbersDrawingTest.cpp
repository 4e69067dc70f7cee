// Numbers far beyond any screen, from a particle description or a node, are
// drawn without a number that cannot be held: the particle reader gives them
// their defaults with one warning, and the draw list and the SDL backend hold
// what is left within range. The sanitized build stops on any float that does
// not fit an int.
#include <cmath>
#include <string>

#include "RenderTest.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Warnings.h"
#include "hosts/common/SceneQuads.h"
#include "hosts/render/QuadBatch.h"

namespace {

using HugeNumbersDrawing = RenderTest;

void expectCornersWithinReach(const DrawList& list) {
  for (const DrawList::Run& run : list.runs()) {
    for (const DrawList::Quad& quad : run.quads) {
      for (const DrawList::Point& corner : quad.corners) {
        ASSERT_TRUE(std::abs(corner.x) <= DrawList::kFarthest && std::abs(corner.y) <= DrawList::kFarthest)
            << corner.x << ", " << corner.y;
      }
    }
  }
}

TEST_F(HugeNumbersDrawing, ParticlesBeyondTheScreenGetTheirDefaultsWithOneWarning) {
  engine::Scene* scene = sceneOn("grey_8.png");
  engine::ParticleSystem* emitter = engine::ParticleSystem::create("beyond_screen.plist");
  emitter->setPosition(300, 200);
  scene->addChild(emitter);
  for (int frame = 0; frame < 3; ++frame) {
    frames(20);
    draw();
    expectCornersWithinReach(SceneQuads::build({1024, 768}));
  }
  ASSERT_FALSE(emitter->particles().empty());
  for (const auto& p : emitter->particles()) {
    EXPECT_EQ(p.size, 16) << "the default size";
    EXPECT_EQ(p.position.x, 0) << "no speed and no spread";
  }
  ASSERT_EQ(engine::Warnings::issued().size(), 1u);
  EXPECT_NE(engine::Warnings::issued().front().find(
                "(sourcePositionVariancex \"-1e30\", startParticleSize \"1e30\", finishParticleSize \"10241\", "
                "gravityy \"3e35\", speed \"1e30\", maxRadius \"2e20\")"),
            std::string::npos)
      << engine::Warnings::issued().front();
}

// Game code may scale a node as far as a float goes: the draw list holds its
// corners within reach, turned or upright. (What SDL's software renderer then
// shows of a picture blown up beyond 65536 pixels is its own affair: less than a
// texel of it is on screen, and it draws nothing.)
TEST_F(HugeNumbersDrawing, ANodeScaledBeyondTheScreenIsDrawnWithCornersWithinReach) {
  for (float rotation : {0.0f, 30.0f}) {
    restart();
    engine::Scene* scene = sceneOn("grey_8.png");
    engine::Sprite* sprite = addSprite(scene, "white_8.png", {300, 300});
    sprite->setScale(1e30f);
    sprite->setRotation(rotation);
    draw();
    expectCornersWithinReach(SceneQuads::build({1024, 768}));
  }
}

// The SDL backend's own arithmetic: a quad handed to it with sides as long as a
// float goes is cut into no more pieces than its limit.
TEST(QuadBatchLimits, SidesAsLongAsAFloatGoesAreCutIntoAtMostTheMostPieces) {
  QuadBatch batch;
  const float far = 1e30f;
  batch.add({{{{-far, -far}, {far, -far * 0.5f}, {far, far}, {-far, far * 0.5f}}}, DrawList::kWholePicture, {}});
  const std::size_t side = QuadBatch::kMostPiecesPerSide + 1;
  EXPECT_EQ(batch.vertexCount(), side * side);
}

}  // namespace

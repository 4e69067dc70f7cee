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

// SDL's software renderer copies an upright quad through a surface of its whole
// size: the batch hands it only the part inside the output, with the part of the
// picture that shows there, and nothing of a quad wholly outside.
TEST(QuadBatchLimits, UprightQuadsAreCutToTheOutput) {
  QuadBatch batch;
  batch.clipTo({100, 50});
  batch.add({{{{0, 100}, {200, 100}, {200, 0}, {0, 0}}}, DrawList::kWholePicture, {}});
  batch.add({{{{300, 100}, {400, 100}, {400, 60}, {300, 60}}}, DrawList::kWholePicture, {}});
  ASSERT_EQ(batch.vertexCount(), 4u);
  struct Corner {
    float x, y, u, v;
  };
  const Corner expected[] = {{0, 50, 0, 0.5f}, {100, 50, 0.5f, 0.5f}, {0, 0, 0, 0}, {100, 0, 0.5f, 0}};
  for (std::size_t i = 0; i < 4; ++i) {
    const SDL_Vertex& got = batch.vertices()[i];
    EXPECT_FLOAT_EQ(got.position.x, expected[i].x) << i;
    EXPECT_FLOAT_EQ(got.position.y, expected[i].y) << i;
    EXPECT_FLOAT_EQ(got.tex_coord.x, expected[i].u) << i;
    EXPECT_FLOAT_EQ(got.tex_coord.y, expected[i].v) << i;
  }
}

}  // namespace

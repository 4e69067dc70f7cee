// The draw list every backend draws: what the scene walk puts in it, in order.
#include <gtest/gtest.h>

#include "RenderTest.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "hosts/common/SceneQuads.h"

namespace {

using DrawListOfAScene = RenderTest;

// One run per picture in drawing order, joined while the picture repeats; a
// hidden or fully transparent sprite adds nothing.
TEST_F(DrawListOfAScene, RunsFollowTheDrawingOrderAndJoinRepeatedPictures) {
  engine::Scene* scene = runEmptyScene();
  addSprite(scene, "green_30.png", {100, 100});
  addSprite(scene, "green_30.png", {200, 100});
  addSprite(scene, "white_8.png", {300, 100}, -1);
  addSprite(scene, "green_30.png", {400, 100}, 1);
  addSprite(scene, "green_30.png", {500, 100})->setVisible(false);
  addSprite(scene, "green_30.png", {600, 100})->setOpacity(0);
  frames(1);
  const DrawList list = SceneQuads::build({1024, 768});
  ASSERT_EQ(list.runs().size(), 2u);
  EXPECT_EQ(list.runs()[0].texture->name(), "white_8.png");
  EXPECT_EQ(list.runs()[1].texture->name(), "green_30.png");
  EXPECT_EQ(list.runs()[1].quads.size(), 3u);
  EXPECT_EQ(list.fadeCoverAlpha(), 0);
}

// Output pixels have their origin at the top left; tint and opacity ride on the quad.
TEST_F(DrawListOfAScene, QuadsStandInOutputPixelsWithTheirTint) {
  engine::Scene* scene = runEmptyScene();
  engine::Sprite* sprite = addSprite(scene, "white_8.png", {0, 0});
  sprite->setAnchorPoint({0, 0});
  sprite->setColor({10, 20, 30});
  sprite->setOpacity(128);
  sprite->setFlippedX(true);
  frames(1);
  const DrawList list = SceneQuads::build({2048, 1536});
  ASSERT_EQ(list.runs().size(), 1u);
  const DrawList::Quad& quad = list.runs()[0].quads[0];
  EXPECT_FLOAT_EQ(quad.corners[0].x, 0);  // bottom left
  EXPECT_FLOAT_EQ(quad.corners[0].y, 1536);
  EXPECT_FLOAT_EQ(quad.corners[2].x, 16);  // top right: 8 units, two pixels each
  EXPECT_FLOAT_EQ(quad.corners[2].y, 1520);
  EXPECT_FLOAT_EQ(quad.texture[0].x, 1);  // mirrored
  EXPECT_EQ(quad.color.r, 10);
  EXPECT_EQ(quad.color.g, 20);
  EXPECT_EQ(quad.color.b, 30);
  EXPECT_EQ(quad.color.a, 128);
}

TEST_F(DrawListOfAScene, AFadeHalfWayInIsHalfBlack) {
  engine::Director::instance().runWithScene(engine::Scene::create());
  frames(1);
  engine::Director::instance().replaceScene(engine::Scene::create(), 1.0);
  frames(15);  // a quarter of a second: half of the way to black
  EXPECT_NEAR(SceneQuads::build({1024, 768}).fadeCoverAlpha(), 128, 3);
}

}  // namespace

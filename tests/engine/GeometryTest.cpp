/*
 * Compares bounding boxes, rectangle tests and conversions between a parent and the scene with
 * values worked out by hand. The y axis points up and a positive rotation turns clockwise, and the
 * expected boxes depend on both. A bounding box is given in the space of the node's parent, so a
 * nested one needs the parent's transform to reach the scene.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

using engine::Rect;
using engine::Sprite;
using engine::Vec2;

namespace {

// The tolerance absorbs float rounding, since a 90 degree turn need not come out exact.
void expectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.minX(), expected.minX(), 1e-3);
  EXPECT_NEAR(actual.minY(), expected.minY(), 1e-3);
  EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
  EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

struct BoxCase {
  const char* what;
  Vec2 anchor;
  float scaleX, scaleY, rotation;
  bool flipped;
  Rect expected;
};

class GeometryTest : public EngineTest {};

// The fixture picture is 40 x 20, placed at (100, 100).
TEST_F(GeometryTest, BoundingBoxFollowsAnchorScaleAndRotation) {
  // The box starts at the position minus anchor times size: for the tool anchor, 100 - 0.3 * 40 =
  // 88 and 100 - 0.9 * 20 = 82. In the turn about the corner, the 40 that ran to the right now run
  // down, from y 100 to 60, and the 20 that ran up now run right.
  const BoxCase cases[] = {
      {"centred", {0.5f, 0.5f}, 1, 1, 0, false, {80, 90, 40, 20}},
      {"tool anchor", {0.3f, 0.9f}, 1, 1, 0, false, {88, 82, 40, 20}},
      {"per-axis scale", {0.5f, 0.5f}, 2, 0.5f, 0, false, {60, 95, 80, 10}},
      {"quarter turn", {0.5f, 0.5f}, 1, 1, 90, false, {90, 80, 20, 40}},
      {"quarter turn about a corner", {0, 0}, 1, 1, 90, false, {100, 60, 20, 40}},
      {"mirroring leaves the box", {0.3f, 0.9f}, 1, 1, 0, true, {88, 82, 40, 20}},
      {"zero scale", {0.5f, 0.5f}, 0, 0, 0, false, {100, 100, 0, 0}},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.what);
    Sprite* sprite = Sprite::create("red_40x20.png");
    sprite->setPosition(100, 100);
    sprite->setAnchorPoint(c.anchor);
    sprite->setScale(c.scaleX, c.scaleY);
    sprite->setRotation(c.rotation);
    sprite->setFlippedX(c.flipped);
    expectRect(sprite->boundingBox(), c.expected);
  }
}

TEST_F(GeometryTest, BoxesWithoutAreaStandForTheirPointAndEdgesCount) {
  Sprite* blank = Sprite::create();
  blank->setPosition(50, 50);
  expectRect(blank->boundingBox(), {50, 50, 0, 0});
  EXPECT_TRUE(blank->boundingBox().containsPoint({50, 50}));
  EXPECT_FALSE(blank->boundingBox().containsPoint({50.5f, 50}));

  // A picture at scale 0 (a bubble before it grows) is met by a box over its point.
  Sprite* bubble = Sprite::create("red_40x20.png");
  bubble->setPosition(200, 100);
  bubble->setScale(0);
  // The box spans 180 to 220 and 90 to 130, around the point (200, 100). The next one only touches
  // the point with its corner, and the last starts one unit past it.
  EXPECT_TRUE(bubble->boundingBox().intersectsRect({180, 90, 40, 40}));
  EXPECT_TRUE(bubble->boundingBox().intersectsRect({200, 100, 10, 10}));
  EXPECT_FALSE(bubble->boundingBox().intersectsRect({201, 90, 40, 40}));

  const Rect box{0, 0, 10, 10};
  EXPECT_TRUE(box.containsPoint({10, 10}));
  EXPECT_TRUE(box.containsPoint({0, 5}));
  EXPECT_FALSE(box.containsPoint({10.01f, 5}));
  // The two share just the corner (10, 10), which counts because edges belong to both boxes.
  EXPECT_TRUE(box.intersectsRect({10, 10, 5, 5}));
  EXPECT_FALSE(box.intersectsRect({10.5f, 0, 5, 5}));
}

TEST_F(GeometryTest, ARotatedChildOfAMovedScaledParentConvertsBothWays) {
  engine::Scene* scene = runEmptyScene();
  Sprite* parent = Sprite::create("red_40x20.png");
  parent->setPosition(300, 200);
  parent->setScale(2.0f);
  scene->addChild(parent);
  Sprite* child = Sprite::create("red_40x20.png");
  child->setPosition(10, 5);
  child->setRotation(90);
  parent->addChild(child);

  // The parent's origin (its bottom-left corner) sits at (260, 180).
  const Vec2 world = parent->convertToWorldSpace(child->position());
  // 260 + 2 * 10 = 280 and 180 + 2 * 5 = 190; the child's own rotation plays no part in where its
  // position lands.
  EXPECT_NEAR(world.x, 280, 1e-3);
  EXPECT_NEAR(world.y, 190, 1e-3);
  const Vec2 back = parent->convertToNodeSpace(world);
  EXPECT_NEAR(back.x, 10, 1e-3);
  EXPECT_NEAR(back.y, 5, 1e-3);
  // The child's box in the scene: 20 x 40 in the parent, doubled.
  const Rect inScene = parent->nodeToWorldTransform().apply(child->boundingBox());
  // Turned about (10, 5), the child covers x 0 to 20 and y -15 to 25 in the parent. Doubled and
  // moved by (260, 180), that is x 260 to 300 and y 150 to 230.
  expectRect(inScene, {260, 150, 40, 80});
}

}  // namespace

/*
 * Places a few sprites on a plain backdrop and checks the colours or boxes they leave, for tint,
 * mirroring, opacity, parent transforms, drawing order, visibility and fit to the output. Tests
 * that walk a table restart the session for each case, so no sprite of one case shows in the next.
 * Sample points passed to at are design points with y upwards and need a frame of the design size.
 * The pixel and boxOf helpers count output rows from the top, so the test that draws at other
 * sizes relies on them.
 */
#include "RenderTest.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kGrey{128, 128, 128};

using SpriteDrawing = RenderTest;

TEST_F(SpriteDrawing, TintMultipliesThePicture) {
  struct Case {
    engine::Color3B tint;
    Rgb expected;
  };
  for (const Case& c : {Case{{0, 0, 0}, kBlack}, Case{{255, 0, 0}, kRed}, Case{{255, 255, 255}, kWhite},
                        Case{{0, 128, 255}, {0, 128, 255}}}) {
    restart();
    // A grey backdrop differs from each tinted colour in the table, black and white included.
    engine::Scene* scene = sceneOn("grey_8.png");
    engine::Sprite* sprite = addSprite(scene, "white_8.png", {300, 300});
    // The 8-unit picture becomes 80 wide and ends 40 from its centre, so the sample 45 above it
    // falls on the backdrop.
    sprite->setScale(10);
    sprite->setColor(c.tint);
    draw();
    EXPECT_TRUE(looksLike(at({300, 300}), c.expected));
    EXPECT_TRUE(looksLike(at({300, 345}), kGrey)) << "outside the sprite";
  }
}

TEST_F(SpriteDrawing, MirroringFlipsThePictureInsideItsBox) {
  engine::Scene* scene = sceneOn("white_8.png");
  engine::Sprite* plain = addSprite(scene, "halves_40x20.png", {200, 400});
  engine::Sprite* mirrored = addSprite(scene, "halves_40x20.png", {600, 400});
  mirrored->setFlippedX(true);
  // Both offsets are taken from the sprite's own position, so equal values mean that flipping left
  // the box alone.
  EXPECT_EQ(mirrored->boundingBox().origin.x - 600, plain->boundingBox().origin.x - 200);
  draw();
  // The picture is 40 wide and centred on x 200, so 190 and 210 lie in its left and right halves.
  // The mirrored one spans 580 to 620, which puts 578 just outside.
  EXPECT_TRUE(looksLike(at({190, 400}), kRed));
  EXPECT_TRUE(looksLike(at({210, 400}), kBlue));
  EXPECT_TRUE(looksLike(at({590, 400}), kBlue));
  EXPECT_TRUE(looksLike(at({610, 400}), kRed));
  EXPECT_TRUE(looksLike(at({578, 400}), kWhite)) << "the box stays where it was";
}

TEST_F(SpriteDrawing, OpacityBlendsWithWhatIsBeneath) {
  struct Case {
    int opacity;
    Rgb expected;
  };
  // Green over white keeps the green channel at 255, while red and blue drop by the opacity: 255 -
  // 128 = 127 and 255 - 64 = 191.
  for (const Case& c : {Case{128, {127, 255, 127}}, Case{255, kGreen}, Case{0, kWhite}, Case{64, {191, 255, 191}}}) {
    restart();
    engine::Scene* scene = sceneOn("white_8.png");
    addSprite(scene, "green_30.png", {500, 300})->setOpacity(c.opacity);
    draw();
    EXPECT_TRUE(looksLike(at({500, 300}), c.expected, 2)) << "opacity " << c.opacity;
  }
}

TEST_F(SpriteDrawing, OpacityDoesNotPassToChildren) {
  engine::Scene* scene = sceneOn("white_8.png");
  engine::Sprite* parent = addSprite(scene, "green_30.png", {500, 300});
  // The parent vanishes but still carries its child, so white at its centre and red beside it tell
  // the two apart.
  parent->setOpacity(0);
  addSprite(parent, "halves_40x20.png", {-15, 15});  // covers 450 to 490 across
  draw();
  EXPECT_TRUE(looksLike(at({500, 300}), kWhite));
  EXPECT_TRUE(looksLike(at({460, 300}), kRed));
}

// Parent moved and scaled; the child is moved in it and turned a quarter clockwise.
TEST_F(SpriteDrawing, RotatedChildOfMovedAndScaledParentStandsWhereItsBoxSays) {
  engine::Scene* scene = sceneOn("white_8.png");
  engine::Node* parent = engine::Node::create();
  parent->setPosition(300, 200);
  parent->setScale(2.0f, 1.5f);
  scene->addChild(parent);
  engine::Sprite* child = addSprite(parent, "halves_40x20.png", {100, 80});
  child->setRotation(90);
  // The expected place comes from the engine's own transform, so this compares what is drawn with
  // what the node tree reports. The two size checks pin that transform to figures worked out by
  // hand.
  const engine::Rect box = parent->nodeToWorldTransform().apply(child->boundingBox());
  ASSERT_NEAR(box.size.width, 40, 0.01);   // 20 high, turned, times 2
  ASSERT_NEAR(box.size.height, 60, 0.01);  // 40 wide, turned, times 1.5
  draw();
  const SDL_Rect red = boxOf(kRed), blue = boxOf(kBlue);
  // Output rows grow downwards: the picture's left half (red) turns to the top.
  EXPECT_NEAR(red.x, box.minX(), 1);
  EXPECT_NEAR(red.x + red.w, box.maxX(), 1);
  // The box's top edge is its largest design y, so 768 - maxY is its first output row. Of the 60
  // rows, red takes the upper 30 down to midY and blue the lower 30.
  EXPECT_NEAR(red.y, 768 - box.maxY(), 1);
  EXPECT_NEAR(red.y + red.h, 768 - box.midY(), 1);
  EXPECT_NEAR(blue.y, 768 - box.midY(), 1);
  EXPECT_NEAR(blue.y + blue.h, 768 - box.minY(), 1);
  EXPECT_NEAR(blue.x, box.minX(), 1);
  EXPECT_NEAR(blue.w, red.w, 1);
}

TEST_F(SpriteDrawing, ZOrderThenArrivalDecidesWhatIsOnTop) {
  engine::Scene* scene = sceneOn("white_8.png");
  addSprite(scene, "green_30.png", {400, 400}, 5);
  addSprite(scene, "halves_40x20.png", {400, 400}, 2);  // added later, drawn earlier
  addSprite(scene, "halves_40x20.png", {600, 400}, 1);
  addSprite(scene, "green_30.png", {600, 400}, 1);  // same z: the later one on top
  engine::Sprite* parent = addSprite(scene, "green_30.png", {800, 400}, 0);
  addSprite(parent, "halves_40x20.png", {15, 15}, -1);  // below its parent
  draw();
  // Samples lie 5 right of the centre, where the two-coloured picture is blue, so green proves
  // that the green one is on top.
  EXPECT_TRUE(looksLike(at({405, 400}), kGreen));
  EXPECT_TRUE(looksLike(at({605, 400}), kGreen));
  EXPECT_TRUE(looksLike(at({805, 400}), kGreen));
  // The child spans 780 to 820 and its parent 785 to 815, so at 818 only the child's right half is
  // left to see.
  EXPECT_TRUE(looksLike(at({818, 400}), kBlue)) << "the child shows beside its parent";
}

TEST_F(SpriteDrawing, HiddenNodeHidesItsChildren) {
  engine::Scene* scene = sceneOn("white_8.png");
  engine::Sprite* parent = addSprite(scene, "green_30.png", {500, 300});
  // The child spans 445 to 485, clear of its parent's left edge, so 470 would show blue if the
  // child were still drawn.
  addSprite(parent, "halves_40x20.png", {-20, 15});
  parent->setVisible(false);
  draw();
  EXPECT_TRUE(looksLike(at({500, 300}), kWhite));
  EXPECT_TRUE(looksLike(at({470, 300}), kWhite));
}

// Exact fit: each axis stretched on its own onto the whole output.
TEST_F(SpriteDrawing, DesignAreaIsStretchedOntoTheWholeOutput) {
  struct Case {
    engine::Size output;
  };
  // The sizes squeeze one axis alone, stretch one while halving the other, and shrink both by
  // different factors.
  for (const Case& c : {Case{{512, 768}}, Case{{2048, 384}}, Case{{568, 320}}}) {
    restart();
    engine::Scene* scene = sceneOn("white_8.png");
    engine::Sprite* sprite = addSprite(scene, "green_30.png", {0, 0});
    sprite->setAnchorPoint({0, 0});
    // This makes the 30-unit picture 256 x 192, a quarter of each design axis; on a 568 x 320
    // output that is 142 x 80 pixels.
    sprite->setScale(256.0f / 30.0f, 192.0f / 30.0f);
    draw(c.output);
    const SDL_Rect green = boxOf(kGreen);
    const float sx = c.output.width / 1024, sy = c.output.height / 768;
    EXPECT_EQ(frame_->w, c.output.width);
    EXPECT_NEAR(green.x, 0, 1);
    EXPECT_NEAR(green.w, 256 * sx, 1);
    EXPECT_NEAR(green.h, 192 * sy, 1);
    EXPECT_NEAR(green.y + green.h, c.output.height, 1) << "design y 0 is the bottom row";
    EXPECT_TRUE(looksLike(pixel(frame_->w - 1, 0), kWhite)) << "the backdrop reaches the far corner";
  }
}

// A window-sized picture at one pixel per texel comes out exactly, also on the
// software path that mishandles big triangles.
TEST_F(SpriteDrawing, WindowSizedPictureComesOutTexelForTexel) {
  engine::Scene* scene = sceneOn("white_8.png");
  engine::Sprite* big = addSprite(scene, "pattern_1024x768.png", {512, 384});
  big->setAnchorPoint({0.5f, 0.5f});
  draw();
  int wrong = 0;
  for (int y = 0; y < 768; y += 7) {
    for (int x = 0; x < 1024; x += 5) {
      // The expected colour is a formula of column and row counted from the top left: at (130, 7)
      // it is 910 % 256 = 142, then 35, then 32. Blue differs for each 128 x 192 block, so a block
      // drawn in the wrong place is noticed. The tolerance of 0 allows no filtering at all.
      if (!near(pixel(x, y), {(x * 7) % 256, (y * 5) % 256, (x / 128) * 32 + (y / 192) * 8}, 0)) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
  big->setRotation(5);
  big->setScale(1.3f);
  draw();  // used to crash the software renderer
  // The backdrop is pure white, so another colour here has to come from the big picture.
  EXPECT_FALSE(near(pixel(2, 2), {255, 255, 255}, 0)) << "the turned picture still covers the corner";
}

}  // namespace

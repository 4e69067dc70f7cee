/*
 * Builds a scene, renders it off-screen and turns the result into colours and boxes that a test
 * can compare. A test first sets up its scene with sceneOn and addSprite, then calls draw, and
 * only after that samples with pixel, at or boxOf. Those samplers share the surface in frame_,
 * which each draw replaces, so they show the scene as it was at the latest draw.
 */
#include "RenderTest.h"

#include <cmath>
#include <cstdlib>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

engine::Scene* RenderTest::sceneOn(const char* background) {
  engine::Scene* scene = runEmptyScene();
  // At z -100 the backdrop stays beneath sprites added with the default z of 0.
  engine::Sprite* backdrop = addSprite(scene, background, {0, 0}, -100);
  backdrop->setAnchorPoint({0, 0});
  const engine::Size design = engine::Director::instance().winSize();
  // Each axis gets its own factor: an 8 x 8 picture on 1024 x 768 is scaled by 128 and 96.
  backdrop->setScale(design.width / backdrop->contentSize().width, design.height / backdrop->contentSize().height);
  return scene;
}

engine::Sprite* RenderTest::addSprite(engine::Node* parent, const char* file, engine::Vec2 position, int z) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  sprite->setPosition(position);
  parent->addChild(sprite, z);
  return sprite;
}

void RenderTest::draw(engine::Size size) {
  std::string error;
  frame_ = OffscreenFrame::render(size, &error);
  ASSERT_TRUE(frame_) << error;
}

Rgb RenderTest::pixel(int x, int y) const {
  // The pitch counts bytes and may include padding, so the row is found in bytes before it is read
  // as 32-bit pixels.
  const auto* row = static_cast<const Uint8*>(frame_->pixels) + y * frame_->pitch;
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], frame_->format, &r, &g, &b);
  return {r, g, b};
}

Rgb RenderTest::at(engine::Vec2 p) const {
  // Design y grows upwards and rows grow downwards: in a 768-row frame, y 0 is row 767.
  return pixel(static_cast<int>(std::floor(p.x)), frame_->h - 1 - static_cast<int>(std::floor(p.y)));
}

SDL_Rect RenderTest::boxOf(Rgb wanted, int tolerance) const {
  // The limits start inside out, so the first match sets all four; maxX still at -1 means that
  // nothing matched.
  int minX = frame_->w, minY = frame_->h, maxX = -1, maxY = -1;
  for (int y = 0; y < frame_->h; ++y) {
    for (int x = 0; x < frame_->w; ++x) {
      if (!near(pixel(x, y), wanted, tolerance)) continue;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  }
  if (maxX < 0) return {0, 0, 0, 0};
  return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

bool near(Rgb a, Rgb e, int tolerance) {
  return std::abs(a.r - e.r) <= tolerance && std::abs(a.g - e.g) <= tolerance && std::abs(a.b - e.b) <= tolerance;
}

::testing::AssertionResult looksLike(Rgb a, Rgb e, int tolerance) {
  if (near(a, e, tolerance)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << a.r << "," << a.g << "," << a.b << ") is not (" << e.r << ","
                                       << e.g << "," << e.b << ") within " << tolerance;
}

#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "EngineTest.h"
#include "engine/Rect.h"
#include "engine/Size.h"
#include "hosts/render/OffscreenFrame.h"

namespace engine {
class Node;
class Scene;
class Sprite;
}  // namespace engine

struct Rgb {
  int r, g, b;
};

// Scenes built in the test on the pictures of tests/fixtures/render, drawn with
// the software renderer and read back pixel by pixel.
class RenderTest : public EngineTest {
 protected:
  RenderTest() : EngineTest("render") {}

  // A fresh run, for each case of a table.
  void restart() {
    TearDown();
    SetUp();
  }
  // A running scene with a picture stretched over the whole design area.
  engine::Scene* sceneOn(const char* background);
  engine::Sprite* addSprite(engine::Node* parent, const char* file, engine::Vec2 position, int z = 0);
  // Draws the current frame at `size` (default: the design size, one pixel per unit).
  void draw(engine::Size size = {1024, 768});

  Rgb pixel(int x, int y) const;
  // The pixel under a design point of a frame drawn at the design size.
  Rgb at(engine::Vec2 designPoint) const;
  // The smallest box (output pixels) around every pixel matching `wanted`.
  SDL_Rect boxOf(Rgb wanted, int tolerance = 8) const;

  OffscreenFrame::SurfacePtr frame_;
};

bool near(Rgb actual, Rgb expected, int tolerance);
::testing::AssertionResult looksLike(Rgb actual, Rgb expected, int tolerance = 3);

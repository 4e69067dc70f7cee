#pragma once

#include "engine/Vec2.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

// Positions are given on a 1024 x 768 grid (768 x 1024 for a portrait window),
// origin bottom left, and multiplied by the design scale read from the director.

// (sx, sy): the window size over the grid size of its orientation.
engine::Vec2 designScale();
// (sx + sy) / 2, for menu sprites and emitters.
float meanScale();
// P(x, y) = (x * sx, y * sy)
engine::Vec2 designPoint(float x, float y);
// A touch's view location, through GL coordinates, into `layer`'s own space.
engine::Vec2 touchPoint(const engine::Node* layer, const engine::Touch* touch);

#pragma once

#include "engine/Size.h"
#include "engine/Vec2.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

// Positions are given on a 1024 x 768 grid (768 x 1024 for a portrait window),
// origin bottom left, and multiplied by the design scale read from the director.

inline constexpr engine::Size kLandscapeDesignSize{1024, 768};
inline constexpr engine::Size kPortraitDesignSize{kLandscapeDesignSize.height, kLandscapeDesignSize.width};
// The centre of the landscape grid, where the sparkles and celebrations stand
// (as a design point, whatever the window's orientation).
inline constexpr engine::Vec2 kDesignCentre{kLandscapeDesignSize.width / 2, kLandscapeDesignSize.height / 2};

// (sx, sy): the window size over the grid size of its orientation.
engine::Vec2 designScale();
// (sx + sy) / 2, for menu sprites and emitters.
float meanScale();
// P(x, y) = (x * sx, y * sy)
engine::Vec2 designPoint(float x, float y);
engine::Vec2 designPoint(engine::Vec2 point);
engine::Vec2 designCentre();
// A touch's view location, through GL coordinates, into `layer`'s own space.
engine::Vec2 touchPoint(const engine::Node* layer, const engine::Touch* touch);

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Box.h"
#include "ToolGrip.h"
#include "engine/Vec2.h"

// Checks shared by the room geometry tests.
namespace room_checks {

// A layout point as the checks take it.
inline Point point(engine::Vec2 v) { return {v.x, v.y}; }

// The probe's centre lies on the tool's working end, and the probe covers painted parts of it.
void expectProbeOnWorkingEnd(const ToolGrip& grip);

// A finger on screen whose probe meets the target and none of the boxes to avoid.
std::optional<Point> fingerReaching(const ToolGrip& grip, const Box& target, const std::vector<Box>& avoid = {});

// Big enough for a small finger.
void expectFingerSized(const std::string& what, const Box& box, double minimum = 60);

// At least a 40 x 40 part of the box is on screen, so it can be touched.
void expectTouchable(const std::string& what, const Box& box);

// Item `index` of `boxes` has an on-screen point that no winning box covers:
// with higherWins the higher numbers win a shared touch, else the lower ones.
bool pickableFirstHand(size_t index, const std::vector<Box>& boxes, bool higherWins);

// The segment from `from` along (dx, dy) meets the box.
bool rayHits(Point from, double dx, double dy, const Box& box);

}  // namespace room_checks

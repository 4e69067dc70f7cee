/*
 * Gathers quads into runs and brings coordinates, pixel counts and opacity into range before they
 * are narrowed.
 */
#include "hosts/common/DrawList.h"

#include <algorithm>
#include <cmath>

void DrawList::add(const std::shared_ptr<engine::Texture>& texture, Blend blend, const Quad& quad) {
  // Only the last run may be joined; an earlier one would put the quad beneath whatever was added
  // since.
  if (runs_.empty() || runs_.back().texture != texture || runs_.back().blend != blend) {
    runs_.push_back({texture, blend, {}});
  }
  runs_.back().quads.push_back(quad);
}

void DrawList::addRect(float x, float y, float width, float height, Rgba color) {
  add(nullptr, Blend::Alpha,
      {{{{x, y + height}, {x + width, y + height}, {x + width, y}, {x, y}}}, kWholePicture, color});
}

float DrawList::bounded(double pixels) {
  if (!(pixels > -kFarthest)) return -kFarthest;
  return static_cast<float>(std::min(pixels, static_cast<double>(kFarthest)));
}

int DrawList::wholePixels(float pixels) {
  // NaN fails the comparison and gives 0.
  if (!(pixels > 0.0f)) return 0;
  return static_cast<int>(std::lround(std::min(pixels, kFarthest)));
}

std::uint8_t DrawList::fadeCoverAlpha() const {
  // A cover of 0.5 gives 127.5, rounded to 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(fadeCover_, 0.0f, 1.0f) * 255.0f));
}

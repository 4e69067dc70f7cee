#include "hosts/render/QuadBatch.h"

#include <algorithm>
#include <cmath>

namespace {

SDL_FPoint along(DrawList::Point origin, DrawList::Point uEnd, DrawList::Point vEnd, float u, float v) {
  return {origin.x + (uEnd.x - origin.x) * u + (vEnd.x - origin.x) * v,
          origin.y + (uEnd.y - origin.y) * u + (vEnd.y - origin.y) * v};
}

}  // namespace

int QuadBatch::piecesAlong(DrawList::Point from, DrawList::Point to) {
  const float length = std::hypot(to.x - from.x, to.y - from.y);
  if (!std::isfinite(length)) return 1;
  // Held in range before it becomes an int: a side may be as long as a float goes.
  const float pieces = std::ceil(length / kLargestPiece);
  return static_cast<int>(std::clamp(pieces, 1.0f, static_cast<float>(kMostPiecesPerSide)));
}

bool QuadBatch::isUpright(const DrawList::Corners& c) {
  constexpr float kSlack = 1e-3f;
  const auto same = [](float a, float b) { return std::abs(a - b) <= kSlack; };
  return (same(c[0].y, c[1].y) && same(c[0].x, c[3].x)) || (same(c[0].x, c[1].x) && same(c[0].y, c[3].y));
}

void QuadBatch::add(const DrawList::Quad& quad) {
  const DrawList::Corners& corners = quad.corners;
  const DrawList::Corners& picture = quad.texture;
  const SDL_Color color{quad.color.r, quad.color.g, quad.color.b, quad.color.a};
  const bool whole = isUpright(corners);
  const int across = whole ? 1 : piecesAlong(corners[0], corners[1]);
  const int up = whole ? 1 : piecesAlong(corners[0], corners[3]);
  const int first = static_cast<int>(vertices_.size());
  for (int row = 0; row <= up; ++row) {
    const float v = static_cast<float>(row) / static_cast<float>(up);
    for (int column = 0; column <= across; ++column) {
      const float u = static_cast<float>(column) / static_cast<float>(across);
      vertices_.push_back(
          {along(corners[0], corners[1], corners[3], u, v), color, along(picture[0], picture[1], picture[3], u, v)});
    }
  }
  for (int row = 0; row < up; ++row) {
    for (int column = 0; column < across; ++column) {
      const int bottomLeft = first + row * (across + 1) + column;
      const int topLeft = bottomLeft + across + 1;
      for (int index : {bottomLeft, bottomLeft + 1, topLeft, bottomLeft + 1, topLeft + 1, topLeft}) {
        indices_.push_back(index);
      }
    }
  }
}

void QuadBatch::draw(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend) {
  if (vertices_.empty()) return;
  if (texture) {
    SDL_SetTextureBlendMode(texture, blend);
  } else {
    SDL_SetRenderDrawBlendMode(renderer, blend);
  }
  SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

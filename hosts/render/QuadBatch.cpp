/*
 * Collects quads as indexed triangles and hands them to SDL in one geometry call. Upright quads
 * are clipped to the output and stay whole, while turned or skewed ones are not clipped but cut
 * into a grid of pieces. Both go through `addPieces`, which appends to the shared vertex and index
 * lists until `draw` empties them. A batch has a single texture and blend mode, so the caller must
 * draw before either changes.
 */
#include "hosts/render/QuadBatch.h"

#include <algorithm>
#include <cmath>

namespace {

// The point at (u, v) of the parallelogram with these corners (u along origin to
// uEnd, v along origin to vEnd).
DrawList::Point along(DrawList::Point origin, DrawList::Point uEnd, DrawList::Point vEnd, double u, double v) {
  return {static_cast<float>(origin.x + (uEnd.x - origin.x) * u + (vEnd.x - origin.x) * v),
          static_cast<float>(origin.y + (uEnd.y - origin.y) * u + (vEnd.y - origin.y) * v)};
}

// The (u, v) of a point of a quad's plane; the quad has an area.
std::pair<double, double> placeOf(const DrawList::Corners& c, double x, double y) {
  // Solves point = origin + u * uSide + v * vSide by Cramer's rule; `det` is the signed area,
  // hence the need for a quad that has one.
  const double ux = c[1].x - c[0].x, uy = c[1].y - c[0].y, vx = c[3].x - c[0].x, vy = c[3].y - c[0].y;
  const double det = ux * vy - uy * vx;
  const double dx = x - c[0].x, dy = y - c[0].y;
  return {(dx * vy - dy * vx) / det, (ux * dy - uy * dx) / det};
}

}  // namespace

// Rounds up, so a side 2.5 times `kLargestPiece` gets 3 pieces; a side of no length still gets 1,
// which keeps the divisions in `addPieces` valid.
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
  // The second case is a quad turned by a quarter, whose u side runs vertically.
  return (same(c[0].y, c[1].y) && same(c[0].x, c[3].x)) || (same(c[0].x, c[1].x) && same(c[0].y, c[3].y));
}

std::optional<DrawList::Quad> QuadBatch::insideOutput(const DrawList::Quad& quad) const {
  const DrawList::Corners& c = quad.corners;
  const auto [left, right] = std::minmax({c[0].x, c[1].x, c[2].x, c[3].x});
  const auto [top, bottom] = std::minmax({c[0].y, c[1].y, c[2].y, c[3].y});
  const float cutLeft = std::max(left, 0.0f), cutRight = std::min(right, output_.width);
  const float cutTop = std::max(top, 0.0f), cutBottom = std::min(bottom, output_.height);
  // Written as a negation so that a NaN edge fails it too; quads without width or height also end
  // here, before `placeOf` divides by their area.
  if (!(cutLeft < cutRight && cutTop < cutBottom)) return std::nullopt;
  if (cutLeft == left && cutRight == right && cutTop == top && cutBottom == bottom) return quad;
  // The cut is carried over to the texture through (u, v): a quad from x -50 to 150 on an output
  // 100 wide keeps u 0.25 to 0.75, and so the middle half of its picture.
  const auto [u0, v0] = placeOf(c, cutLeft, cutTop);
  const auto [u1, v1] = placeOf(c, cutRight, cutBottom);
  // On a mirrored or turned quad u or v may fall from left to right or top to bottom; sorting them
  // keeps the corners in their original order.
  const auto [uLow, uHigh] = std::minmax(u0, u1);
  const auto [vLow, vHigh] = std::minmax(v0, v1);
  DrawList::Quad cut = quad;
  const std::pair<double, double> places[4] = {{uLow, vLow}, {uHigh, vLow}, {uHigh, vHigh}, {uLow, vHigh}};
  for (int i = 0; i < 4; ++i) {
    const auto [u, v] = places[i];
    cut.corners[i] = along(c[0], c[1], c[3], u, v);
    cut.texture[i] = along(quad.texture[0], quad.texture[1], quad.texture[3], u, v);
  }
  return cut;
}

void QuadBatch::add(const DrawList::Quad& quad) {
  if (!isUpright(quad.corners)) {
    addPieces(quad, piecesAlong(quad.corners[0], quad.corners[1]), piecesAlong(quad.corners[0], quad.corners[3]));
  } else if (const auto inside = insideOutput(quad)) {
    addPieces(*inside, 1, 1);
  }
}

void QuadBatch::addPieces(const DrawList::Quad& quad, int across, int up) {
  const DrawList::Corners& corners = quad.corners;
  const DrawList::Corners& picture = quad.texture;
  const SDL_Color color{quad.color.r, quad.color.g, quad.color.b, quad.color.a};
  // Indices count from the start of the whole batch, so they are offset by the vertices already in
  // it.
  const int first = static_cast<int>(vertices_.size());
  for (int row = 0; row <= up; ++row) {
    const double v = static_cast<double>(row) / up;
    for (int column = 0; column <= across; ++column) {
      const double u = static_cast<double>(column) / across;
      const DrawList::Point at = along(corners[0], corners[1], corners[3], u, v);
      const DrawList::Point texel = along(picture[0], picture[1], picture[3], u, v);
      vertices_.push_back({{at.x, at.y}, color, {texel.x, texel.y}});
    }
  }
  for (int row = 0; row < up; ++row) {
    for (int column = 0; column < across; ++column) {
      // Each row holds across + 1 vertices. With 2 across, 1 up and `first` 0, the second piece
      // has bottomLeft 1 and topLeft 4, giving triangles 1, 2, 4 and 2, 5, 4.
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
    // SDL takes the blend mode from the texture when there is one, and from the renderer's draw
    // state otherwise.
    SDL_SetTextureBlendMode(texture, blend);
  } else {
    SDL_SetRenderDrawBlendMode(renderer, blend);
  }
  SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  // Both lists must be emptied together, since the indices refer to positions in `vertices_`.
  vertices_.clear();
  indices_.clear();
}

#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "hosts/common/DrawList.h"

// Quads gathered for one SDL_RenderGeometry call. Every draw of the renderer goes
// through geometry: mixing it with SDL_RenderCopy on one texture lets a vertex
// alpha leak into later copies.
//
// Works around SDL 2.26's software renderer, which draws a quad whose sides follow
// the pixel axes as a copy of a rectangle and every other as triangles:
// - big triangles sample the wrong texels and can read outside the texture (a
//   window-sized picture turned a little crashes it), so turned quads are cut into
//   pieces of at most kLargestPiece pixels a side;
// - upright quads stay whole: cut into pieces, their copies miss pixels;
// - a quad cut into triangles from bottom left to top right is copied unturned
//   when it is turned a quarter, so the cut runs from bottom right to top left;
// - an upright quad is copied through a surface of its whole size, so one blown
//   up far past the screen asks for more memory than there is: upright quads are
//   cut to the output, and those wholly outside it are left out.
class QuadBatch {
 public:
  static constexpr float kLargestPiece = 256.0f;
  static constexpr int kMostPiecesPerSide = 128;

  // The output that upright quads are cut to (by default, as far as a corner goes).
  void clipTo(engine::Size output) { output_ = output; }
  void add(const DrawList::Quad& quad);
  bool empty() const { return vertices_.empty(); }
  std::size_t vertexCount() const { return vertices_.size(); }
  const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
  // Draws what was gathered with the texture (or plain colour) and blend mode, then empties the batch.
  void draw(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend);

 private:
  static int piecesAlong(DrawList::Point from, DrawList::Point to);
  static bool isUpright(const DrawList::Corners& corners);
  // The part of an upright quad inside the output; nothing when none is.
  std::optional<DrawList::Quad> insideOutput(const DrawList::Quad& quad) const;
  void addPieces(const DrawList::Quad& quad, int across, int up);

  engine::Size output_{2 * DrawList::kFarthest, 2 * DrawList::kFarthest};
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

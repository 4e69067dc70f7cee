#pragma once

#include <SDL.h>

#include <array>
#include <vector>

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
//   when it is turned a quarter, so the cut runs from bottom right to top left.
class QuadBatch {
 public:
  using Corners = std::array<SDL_FPoint, 4>;
  // Texture corners of a whole picture, in the order of a quad's corners:
  // bottom left, bottom right, top right, top left (y up in the node's space).
  static constexpr Corners kWholePicture{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
  static constexpr float kLargestPiece = 256.0f;
  static constexpr int kMostPiecesPerSide = 128;

  // `corners` are output pixels of a parallelogram (any affine image of a rectangle).
  void add(const Corners& corners, const Corners& textureCorners, SDL_Color color);
  bool empty() const { return vertices_.empty(); }
  std::size_t vertexCount() const { return vertices_.size(); }
  // Draws what was gathered with the texture (or plain colour) and blend mode, then empties the batch.
  void draw(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend);

  static void fillRect(SDL_Renderer* renderer, const SDL_FRect& rect, SDL_Color color);

 private:
  static int piecesAlong(SDL_FPoint from, SDL_FPoint to);
  static bool isUpright(const Corners& corners);

  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

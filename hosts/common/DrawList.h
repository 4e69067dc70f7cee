#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Size.h"

namespace engine {
class Texture;
}

// One frame as a backend draws it: runs of textured, tinted quads in output
// pixels (origin top left), each run with one picture and one blend mode, in
// drawing order, and the black of a running fade over everything.
class DrawList {
 public:
  struct Point {
    float x = 0, y = 0;
  };
  struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
  };
  // Pictures are straight alpha: both blending modes weigh the source by its
  // alpha. An opaque picture at full opacity covers what is beneath whatever the
  // mode, so it is drawn without blending, which costs less.
  enum class Blend { Alpha, Additive, Opaque };
  using Corners = std::array<Point, 4>;
  // Texture corners of a whole picture in the order of a quad's corners: bottom
  // left, bottom right, top right, top left (y up in the node's space).
  static constexpr Corners kWholePicture{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
  // Output pixels far beyond any screen (a window has at most 16384 a side) and
  // well inside what a renderer's integer arithmetic takes: every corner lies
  // within this of the origin, whatever a node's numbers were.
  static constexpr float kFarthest = 1e6f;
  // A coordinate held to within kFarthest; NaN becomes -kFarthest.
  static float bounded(double pixels);
  // A number of pixels for a backend's integer calls: rounded, from 0 to kFarthest.
  static int wholePixels(float pixels);

  struct Quad {
    Corners corners;  // a parallelogram: any affine image of a rectangle
    Corners texture;
    Rgba color;  // multiplies the picture; opacity in alpha
  };
  struct Run {
    std::shared_ptr<engine::Texture> texture;  // null: plain colour
    Blend blend;
    std::vector<Quad> quads;
  };

  explicit DrawList(engine::Size output) : output_(output) {}

  // Joins the last run when it has the same picture and blend.
  void add(const std::shared_ptr<engine::Texture>& texture, Blend blend, const Quad& quad);
  // A plain rectangle blended over what is beneath.
  void addRect(float x, float y, float width, float height, Rgba color);
  void setFadeCover(float cover) { fadeCover_ = cover; }

  engine::Size output() const { return output_; }
  const std::vector<Run>& runs() const { return runs_; }
  // 0 (no fade) to 1 (all black).
  float fadeCover() const { return fadeCover_; }
  std::uint8_t fadeCoverAlpha() const;

 private:
  engine::Size output_;
  std::vector<Run> runs_;
  float fadeCover_ = 0.0f;
};

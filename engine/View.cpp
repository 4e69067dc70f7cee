/*
 * Maps points between window pixels and design units, scaling each axis by itself and flipping y.
 * A view takes the announced frame size when it is created; later announcements do not reach it.
 */
#include "engine/View.h"

#include <utility>

namespace engine {
namespace {

Size& announcedFrameSize() {
  static Size size{1024, 768};
  return size;
}

}  // namespace

View::View(std::string name, Size frameSize) : name_(std::move(name)), frameSize_(frameSize) {}

View* View::create(const std::string& name) {
  auto* view = new View(name, announcedFrameSize());
  view->autorelease();
  return view;
}

void View::setHostFrameSize(Size size) { announcedFrameSize() = size; }

Size View::hostFrameSize() { return announcedFrameSize(); }

void View::setDesignResolution(Size size, ResolutionPolicy) {
  designSize_ = size;
  hasDesign_ = true;
}

Vec2 View::toGL(Vec2 p) const {
  const Size design = designSize();
  // An empty frame would divide by zero, so only y is flipped.
  if (frameSize_.width <= 0 || frameSize_.height <= 0) return {p.x, design.height - p.y};
  // Frame 1024x768, design 2048x1536: pixel (256, 192) becomes (512, 1152).
  return {p.x * design.width / frameSize_.width, design.height - p.y * design.height / frameSize_.height};
}

Vec2 View::toView(Vec2 p) const {
  const Size design = designSize();
  if (design.width <= 0 || design.height <= 0) return p;
  return {p.x * frameSize_.width / design.width, (design.height - p.y) * frameSize_.height / design.height};
}

}  // namespace engine

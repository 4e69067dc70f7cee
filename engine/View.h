#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/Size.h"
#include "engine/Vec2.h"

namespace engine {

// The rendering surface the host provides: its name, its physical size in pixels
// and the design resolution that is stretched onto it.
class View : public Ref {
 public:
  enum class ResolutionPolicy { ExactFit };

  // A view of the size the host announced (see setHostFrameSize).
  static View* create(const std::string& name);
  static void setHostFrameSize(Size size);
  static Size hostFrameSize();

  const std::string& name() const { return name_; }
  Size frameSize() const { return frameSize_; }
  void setFrameSize(Size size) { frameSize_ = size; }
  void setDesignResolution(Size size, ResolutionPolicy policy);
  bool hasDesignResolution() const { return hasDesign_; }
  Size designSize() const { return hasDesign_ ? designSize_ : frameSize_; }

  // Window pixels (origin top left) to GL coordinates (design units, origin bottom left).
  Vec2 toGL(Vec2 locationInView) const;
  // The inverse, used by hosts that speak in design units.
  Vec2 toView(Vec2 glLocation) const;

 private:
  View(std::string name, Size frameSize);

  std::string name_;
  Size frameSize_;
  Size designSize_;
  bool hasDesign_ = false;
};

}  // namespace engine

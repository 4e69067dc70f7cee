#pragma once

#include "engine/Vec2.h"

namespace engine {

// One finger. Its location is kept as the host reported it: window pixels, origin
// top left; the director converts it to GL coordinates.
class Touch {
 public:
  Touch(int id, Vec2 locationInView) : id_(id), locationInView_(locationInView) {}

  int id() const { return id_; }
  Vec2 locationInView() const { return locationInView_; }
  void setLocationInView(Vec2 location) { locationInView_ = location; }

 private:
  int id_;
  Vec2 locationInView_;
};

}  // namespace engine

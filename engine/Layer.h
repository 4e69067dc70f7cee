#pragma once

#include "engine/Event.h"
#include "engine/Node.h"

namespace engine {

// A screen or a plain container covering the window, origin at its bottom left.
class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;
  const char* typeName() const override { return "Layer"; }

  // Key released, with the platform's key code (6 is the back key).
  virtual void onKeyReleased(int keyCode, Event* event);
};

}  // namespace engine

#pragma once

#include "engine/Node.h"

namespace engine {

// The root of what is on screen; covers the window.
class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;
  const char* typeName() const override { return "Scene"; }
};

}  // namespace engine

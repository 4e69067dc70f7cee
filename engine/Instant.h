#pragma once

#include <functional>

#include "engine/IntervalAction.h"

namespace engine {

// A step with no length (show, hide, flip, a call): it runs once, in the frame
// the step before it ends.
class Instant : public IntervalAction {
 public:
  using Body = std::function<void(Node* target)>;

  explicit Instant(Body body);

  void start(Node* target, Action* root) override;
  void update(double t) override;

 private:
  Body body_;
  bool ran_ = false;
};

}  // namespace engine

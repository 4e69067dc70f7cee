#pragma once

#include <functional>

#include "engine/IntervalAction.h"

namespace engine {

// Reshapes the progress of the action it wraps.
class Ease : public IntervalAction {
 public:
  using Curve = std::function<double(double)>;

  Ease(IntervalPtr inner, Curve curve);

  void start(Node* target, Action* root) override;
  void update(double t) override;
  void land() override;

 private:
  IntervalPtr inner_;
  Curve curve_;
};

}  // namespace engine

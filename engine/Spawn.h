#pragma once

#include <vector>

#include "engine/IntervalAction.h"

namespace engine {

// Runs its parts at the same time; it lasts as long as the longest part.
class Spawn : public IntervalAction {
 public:
  explicit Spawn(std::vector<IntervalPtr> parts);

  void start(Node* target, Action* root) override;
  void update(double t) override;
  void land() override;

 private:
  std::vector<IntervalPtr> parts_;
};

}  // namespace engine

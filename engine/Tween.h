#pragma once

#include <functional>

#include "engine/IntervalAction.h"

namespace engine {

// A timed change of node properties. At start the factory reads what it needs
// from the target (the start values) and returns the function that applies a
// progress; a delay is a tween that changes nothing.
class Tween : public IntervalAction {
 public:
  // `t` follows the easing wherever it goes; `ended` is set only when the time is
  // up, when the tween must stand exactly on its end values.
  struct Progress {
    double t;
    bool ended;
  };
  using Apply = std::function<void(Progress)>;
  using Begin = std::function<Apply(Node* target)>;

  Tween(Ticks duration, Begin begin);

  void start(Node* target, Action* root) override;
  void update(double t) override;
  void land() override;

 private:
  Begin begin_;
  Apply apply_;
};

}  // namespace engine

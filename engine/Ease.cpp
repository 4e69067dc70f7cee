#include "engine/Ease.h"

#include <utility>

namespace engine {

Ease::Ease(IntervalPtr inner, Curve curve)
    : IntervalAction(inner->duration()), inner_(std::move(inner)), curve_(std::move(curve)) {}

void Ease::start(Node* target, Action* root) {
  IntervalAction::start(target, root);
  inner_->start(target, this->root());
}

void Ease::update(double t) {
  // The end is exact whatever the curve does on the way.
  inner_->update(t >= 1.0 ? 1.0 : curve_(t));
}

}  // namespace engine

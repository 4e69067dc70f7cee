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
  // The curve is defined up to 1; an enclosing ease that overshoots holds it there.
  inner_->update(t >= 1.0 ? 1.0 : curve_(t));
}

void Ease::land() { inner_->land(); }

}  // namespace engine

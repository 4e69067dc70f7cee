/*
 * Restarting clears the done flag but leaves an earlier cancellation standing.
 */
#include "engine/Action.h"

namespace engine {

void Action::start(Node* target, Action* root) {
  target_ = target;
  root_ = root ? root : this;
  done_ = false;
}

}  // namespace engine

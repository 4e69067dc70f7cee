/*
 * Sizes a new layer to the director's window size, read once in init().
 */
#include "engine/Layer.h"

#include "engine/Director.h"

namespace engine {

Layer* Layer::create() { return createNode<Layer>(); }

bool Layer::init() {
  setContentSize(Director::instance().winSize());
  return true;
}

void Layer::onKeyReleased(int, Event*) {}

}  // namespace engine

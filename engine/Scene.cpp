/*
 * Creates scenes whose content size is the Director's window size at init.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace engine {

Scene* Scene::create() { return createNode<Scene>(); }

bool Scene::init() {
  setContentSize(Director::instance().winSize());
  return true;
}

}  // namespace engine

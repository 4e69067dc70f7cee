/*
 * Counts holders inside the object, which deletes itself on the last release; autorelease leaves
 * the count unchanged.
 */
#include "engine/Ref.h"

#include <cassert>

#include "engine/ReleasePool.h"

namespace engine {

void Ref::retain() { ++references_; }

void Ref::release() {
  assert(references_ > 0);
  if (--references_ == 0) delete this;
}

Ref* Ref::autorelease() {
  ReleasePool::instance().add(this);
  return this;
}

}  // namespace engine

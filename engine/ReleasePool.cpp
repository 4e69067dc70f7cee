#include "engine/ReleasePool.h"

#include "engine/Ref.h"

namespace engine {

ReleasePool& ReleasePool::instance() {
  static ReleasePool pool;
  return pool;
}

void ReleasePool::add(Ref* object) { pending_.push_back(object); }

void ReleasePool::drain() {
  // Destructors may autorelease again; keep going until nothing is pending.
  while (!pending_.empty()) {
    std::vector<Ref*> batch;
    batch.swap(pending_);
    for (Ref* object : batch) object->release();
  }
}

}  // namespace engine

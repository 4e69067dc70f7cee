#pragma once

#include <vector>

namespace engine {

class Ref;

// Deferred release: drained once at the end of every frame.
class ReleasePool {
 public:
  static ReleasePool& instance();

  void add(Ref* object);
  void drain();
  bool empty() const { return pending_.empty(); }

 private:
  std::vector<Ref*> pending_;
};

}  // namespace engine

#pragma once

namespace engine {

// Intrusive reference count. Objects start with one reference that belongs to the
// creator; `autorelease` hands that reference to the release pool, which gives it
// up at the end of the frame, so an object nobody retained by then is freed.
class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  void retain();
  void release();
  Ref* autorelease();
  unsigned referenceCount() const { return references_; }

 protected:
  Ref() = default;
  virtual ~Ref() = default;

 private:
  unsigned references_ = 1;
};

}  // namespace engine

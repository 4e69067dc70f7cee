#pragma once

#include <cstddef>
#include <utility>

namespace engine {

// Holds one reference to a counted object (a Ref) for as long as it holds it:
// taking an object retains it, dropping or replacing it releases it. Copies hold
// a reference each; a move hands the reference over.
template <typename T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(std::nullptr_t) {}
  explicit RefPtr(T* object) : object_(object) {
    if (object_) object_->retain();
  }
  RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
  RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  // By value: self-assignment and assigning a holder of the same object are safe.
  RefPtr& operator=(RefPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~RefPtr() {
    if (object_) object_->release();
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

  void reset() { *this = RefPtr(); }

 private:
  T* object_ = nullptr;
};

}  // namespace engine

#pragma once

namespace engine {

// Passed to input handlers beside the touch or key; the game only forwards it.
class Event {
 public:
  enum class Kind { Touch, Key };
  explicit Event(Kind kind) : kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

}  // namespace engine

#pragma once

#include <string>
#include <vector>

namespace engine {

// Problems with outside input (missing or broken files, bad names) are reported on
// standard error once per subject, and the game goes on.
class Warnings {
 public:
  // Returns true when this subject had not been warned about before.
  static bool once(const std::string& subject, const std::string& message);
  static const std::vector<std::string>& issued();
  static void reset();
};

}  // namespace engine

#include "engine/FileNames.h"

namespace engine {

std::string numberedFile(const std::string& format, int number) {
  // Only the first %d is replaced; the formats come from the game's own code.
  const std::size_t at = format.find("%d");
  if (at == std::string::npos) return format;
  return format.substr(0, at) + std::to_string(number) + format.substr(at + 2);
}

}  // namespace engine

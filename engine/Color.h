#pragma once

#include <cstdint>

namespace engine {

// A colour tint; white leaves a picture as it is.
struct Color3B {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  constexpr bool operator==(const Color3B&) const = default;
};

}  // namespace engine

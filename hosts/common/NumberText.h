#pragma once

#include <optional>
#include <string_view>

// Numbers typed on a command line or in a driver script. The whole text must be
// the number: no spaces, no trailing characters. One place, because the
// browser's C++ library has no floating-point from_chars.
class NumberText {
 public:
  // A number too large to hold gives an infinity, one too small 0 (or nearly).
  static std::optional<double> decimal(std::string_view text);
  static std::optional<long long> whole(std::string_view text);
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The page's options, taken from its address (?ads=placeholder&seed=7&clock=manual)
// and handed to the program as arguments.
class WebOptions {
 public:
  bool adPlaceholders = false;
  std::optional<std::uint32_t> seed;  // nothing: a new one every launch
  // Manual: frames run only when the page asks (tests compare exact frames).
  bool manualClock = false;

  // The options, or a message naming what is wrong.
  static std::variant<WebOptions, std::string> parse(const std::vector<std::string>& arguments);
};

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The page's options, taken from its address (?ads=placeholder&seed=7&clock=manual)
// and handed to the program as arguments. A shared link may carry anything else
// in its address: what is not an option here is passed over, and the game starts.
class WebOptions {
 public:
  bool adPlaceholders = false;
  std::optional<std::uint32_t> seed;  // nothing: a new one every launch
  // Manual: frames run only when the page asks (tests compare exact frames).
  bool manualClock = false;

  // Adds a line to `warnings` for each argument passed over.
  static WebOptions parse(const std::vector<std::string>& arguments, std::vector<std::string>& warnings);

 private:
  bool apply(const std::string& option, const std::string& value);
};

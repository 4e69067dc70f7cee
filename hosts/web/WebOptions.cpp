/*
 * Reads the arguments as option and value pairs into a WebOptions, and stops at the first pair it
 * cannot accept, returning a message in place of the options.
 */
#include "hosts/web/WebOptions.h"

#include "hosts/common/NumberText.h"

std::variant<WebOptions, std::string> WebOptions::parse(const std::vector<std::string>& arguments) {
  WebOptions options;
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const std::string& option = arguments[i];
    if (i + 1 >= arguments.size()) return option + " wants a value";
    const std::string& value = arguments[i + 1];
    if (option == "--ads" && (value == "none" || value == "placeholder")) {
      options.adPlaceholders = value == "placeholder";
    } else if (option == "--clock" && (value == "real" || value == "manual")) {
      options.manualClock = value == "manual";
    } else if (option == "--seed") {
      const std::optional<long long> seed = NumberText::whole(value);
      // The range is checked on the wide type before the cast: 4294967295 passes, while 4294967296
      // is refused instead of wrapping round to seed 0.
      if (!seed || *seed < 0 || *seed > 0xffffffffll) return "--seed wants a whole number";
      options.seed = static_cast<std::uint32_t>(*seed);
    } else {
      return "unknown option " + option + " " + value;
    }
  }
  return options;
}

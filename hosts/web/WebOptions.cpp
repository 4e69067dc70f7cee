#include "hosts/web/WebOptions.h"

#include "hosts/common/NumberText.h"

WebOptions WebOptions::parse(const std::vector<std::string>& arguments, std::vector<std::string>& warnings) {
  WebOptions options;
  for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
    if (!options.apply(arguments[i], arguments[i + 1])) {
      warnings.push_back("passed over " + arguments[i] + " " + arguments[i + 1]);
    }
  }
  if (arguments.size() % 2 != 0) warnings.push_back("passed over " + arguments.back());
  return options;
}

bool WebOptions::apply(const std::string& option, const std::string& value) {
  if (option == "--ads" && (value == "none" || value == "placeholder")) {
    adPlaceholders = value == "placeholder";
  } else if (option == "--clock" && (value == "real" || value == "manual")) {
    manualClock = value == "manual";
  } else if (option == "--seed") {
    const std::optional<long long> number = NumberText::whole(value);
    if (!number || *number < 0 || *number > 0xffffffffll) return false;
    seed = static_cast<std::uint32_t>(*number);
  } else {
    return false;
  }
  return true;
}

// Any bytes as lines for the headless driver, on a fresh session each time.
// Every line gets exactly one reply: one line of JSON, an object whose "ok" is
// true or false, and a refusal says why.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "FuzzCheck.h"
#include "engine/Director.h"
#include "engine/Ticks.h"
#include "hosts/headless/DriverSession.h"

namespace {

// One command may advance an hour; a few hours per input keep the run quick.
constexpr long long kFrameBudget = 3LL * 3600 * engine::kFramesPerSecond;
constexpr int kMaxLines = 32;

void checkReply(const std::string& reply) {
  FUZZ_CHECK(reply.find('\n') == std::string::npos, "one line");
  const auto parsed = nlohmann::json::parse(reply, nullptr, false);
  FUZZ_CHECK(parsed.is_object(), "a JSON object");
  FUZZ_CHECK(parsed.contains("ok") && parsed["ok"].is_boolean(), "an ok field");
  if (!parsed["ok"].get<bool>()) {
    FUZZ_CHECK(parsed.contains("error") && parsed["error"].is_string(), "an error message");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  DriverSession driver({});
  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  int count = 0;
  for (std::string line; count < kMaxLines && std::getline(lines, line); ++count) {
    checkReply(driver.execute(line));
    if (driver.quitRequested() || engine::Director::instance().frameCount() > kFrameBudget) break;
  }
  return 0;
}

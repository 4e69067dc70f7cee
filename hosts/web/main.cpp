// The game in a web page.

#include <emscripten.h>

#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "hosts/web/WebHost.h"

namespace {

// The page lives as long as its tab: the host is never destroyed.
WebHost* host = nullptr;

}  // namespace

// What the page's tests call.
extern "C" {
EMSCRIPTEN_KEEPALIVE const char* pellinqua_report() {
  static std::string report;
  report = host ? host->report() : "null";
  return report.c_str();
}

EMSCRIPTEN_KEEPALIVE void pellinqua_run_frames(int frames) {
  if (host) host->runFrames(frames);
}
}

int main(int argc, char** argv) {
  const auto parsed = WebOptions::parse(std::vector<std::string>(argv + 1, argv + argc));
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "pellinqua: %s\n", error->c_str());
    return 2;
  }
  host = new WebHost(std::get<WebOptions>(parsed));
  const std::string error = host->open();
  if (!error.empty()) {
    std::fprintf(stderr, "pellinqua: cannot draw the game: %s\n", error.c_str());
    return 1;
  }
  host->start();
  return 0;
}

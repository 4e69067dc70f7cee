// The game in a web page.

#include <emscripten.h>

#include <cstdio>
#include <string>
#include <vector>

#include "hosts/web/PageCalls.h"
#include "hosts/web/WebHost.h"

namespace {

// The page lives as long as its tab: the host is never destroyed.
WebHost* host = nullptr;

}  // namespace

extern "C" {
// The page's decoding worker posted something.
EMSCRIPTEN_KEEPALIVE void pellinqua_pictures_arrived() {
  if (host) host->picturesArrived();
}

// What the page's tests call.
EMSCRIPTEN_KEEPALIVE const char* pellinqua_report() {
  static std::string report;
  report = host ? host->report() : "null";
  return report.c_str();
}

EMSCRIPTEN_KEEPALIVE void pellinqua_run_frames(int frames) {
  if (host) host->runFrames(frames);
}

// The same without drawing the last frame: long replays look at the scene, not the picture.
EMSCRIPTEN_KEEPALIVE void pellinqua_run_frames_undrawn(int frames) {
  if (host) host->runFrames(frames, false);
}
}

int main(int argc, char** argv) {
  std::vector<std::string> warnings;
  const WebOptions options = WebOptions::parse(std::vector<std::string>(argv + 1, argv + argc), warnings);
  for (const std::string& warning : warnings) std::fprintf(stderr, "pellinqua: %s\n", warning.c_str());
  host = new WebHost(options);
  const std::string error = host->open();
  if (!error.empty()) {
    std::fprintf(stderr, "pellinqua: cannot draw the game: %s\n", error.c_str());
    pellinqua_page_show("unsupported");
    return 1;
  }
  host->start();
  return 0;
}

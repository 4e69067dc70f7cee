// The headless driver: the whole game on a virtual clock, driven by one command
// per line on standard input (or a script file), answering one line of JSON each.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "engine/TextureCache.h"
#include "hosts/headless/DriverSession.h"
#include "hosts/render/OffscreenFrame.h"

namespace {

void usage(std::ostream& out) {
  out << "usage: pellinqua-driver [--help] [--size WxH] [--assets DIR] [--seed N] [--script FILE]\n"
         "Reads one command per line (standard input or the script) and answers each with one line of JSON.\n";
}

std::optional<engine::Size> parseSize(const std::string& text) {
  unsigned width = 0, height = 0;
  char x = 0, extra = 0;
  if (std::sscanf(text.c_str(), "%u%c%u%c", &width, &x, &height, &extra) != 3 || (x != 'x' && x != 'X')) return {};
  if (width == 0 || height == 0 || width > 16384 || height > 16384) return {};
  return engine::Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<std::uint32_t> parseSeed(const std::string& text) {
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value > 0xffffffffull) return {};
  return static_cast<std::uint32_t>(value);
}

}  // namespace

int main(int argc, char** argv) {
  HeadlessSession::Options options;
  std::string script;
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help" || option == "-h") {
      usage(std::cout);
      return 0;
    }
    if (i + 1 >= argc) {
      usage(std::cerr);
      return 2;
    }
    const std::string value = argv[++i];
    if (option == "--size") {
      auto size = parseSize(value);
      if (!size) {
        std::cerr << "pellinqua-driver: --size wants WxH, for example 1024x768\n";
        return 2;
      }
      options.windowSize = *size;
    } else if (option == "--assets") {
      options.assets = value;
    } else if (option == "--seed") {
      auto seed = parseSeed(value);
      if (!seed) {
        std::cerr << "pellinqua-driver: --seed wants a whole number\n";
        return 2;
      }
      options.seed = *seed;
    } else if (option == "--script") {
      script = value;
    } else {
      usage(std::cerr);
      return 2;
    }
  }

  std::ifstream file;
  if (!script.empty()) {
    file.open(script);
    if (!file) {
      std::cerr << "pellinqua-driver: cannot read " << script << "\n";
      return 2;
    }
  }
  std::istream& in = script.empty() ? std::cin : file;

  // A reader that goes away must end the driver with status 1, as any other
  // failure to write does, not kill it: a closed pipe then fails the write.
  std::signal(SIGPIPE, SIG_IGN);
  DriverSession::setScreenshotter([](const std::string& file) { return OffscreenFrame::save(file); });
  // Screenshots keep the decoded pixels beside the software renderer's copy, and
  // that renderer comes only with the first one: count both copies from the start.
  engine::TextureCache::instance().expectCopiesPerPicture(2);
  DriverSession session(options);
  // Every line gets its reply, blank ones too: a client waits for exactly one.
  for (std::string line; !session.quitRequested() && std::getline(in, line);) {
    if (!(std::cout << session.execute(line) << '\n' << std::flush)) {
      std::cerr << "pellinqua-driver: cannot write replies; stopping\n";
      return 1;
    }
  }
  return 0;
}

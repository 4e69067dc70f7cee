/*
 * Turns the command line into a set of options, or into one message saying what is wrong. parse
 * goes through the words from left to right, takes the bare switches itself and hands any other
 * word, with the one after it as its value, to apply, which checks and stores it. The first
 * mistake ends the walk, and the options read so far are dropped.
 */
#include "hosts/desktop/DesktopOptions.h"

#include <charconv>
#include <cmath>

#include "hosts/common/NumberText.h"

namespace {

constexpr unsigned kLargestSide = 16384;

// True only when digits fill the whole text: "12px" stops at the p and fails, and so do an empty
// text, a sign and a number too big for unsigned.
bool parseWhole(std::string_view text, unsigned& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// Splits at the first x, so "1024x768x2" leaves "768x2" for the height and fails. The size is
// written only after both sides lie from 1 to kLargestSide.
bool parseSize(const std::string& text, engine::Size& size) {
  const std::size_t x = text.find_first_of("xX");
  unsigned width = 0, height = 0;
  if (x == std::string::npos || !parseWhole(std::string_view(text).substr(0, x), width) ||
      !parseWhole(std::string_view(text).substr(x + 1), height)) {
    return false;
  }
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return false;
  size = {static_cast<float>(width), static_cast<float>(height)};
  return true;
}

bool parseSeconds(const std::string& text, double& seconds) {
  const std::optional<double> value = NumberText::decimal(text);
  // A negative value must not get in, as a negative exitAfterSeconds means no time limit.
  if (!value || !std::isfinite(*value) || *value < 0) return false;
  seconds = *value;
  return true;
}

}  // namespace

const char* DesktopOptions::usage() {
  return "usage: pellinqua [--help] [--size WxH] [--fullscreen] [--assets DIR] [--ads none|placeholder]\n"
         "                 [--test-answers yes|no] [--exit-after SECONDS] [--report]\n";
}

std::variant<DesktopOptions, std::string> DesktopOptions::parse(const std::vector<std::string>& arguments) {
  DesktopOptions options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& option = arguments[i];
    // Help wins over whatever follows it, but a mistake before it is reported first.
    if (option == "--help" || option == "-h") {
      options.help = true;
      return options;
    }
    if (option == "--fullscreen") {
      options.fullscreen = true;
    } else if (option == "--report") {
      options.report = true;
    } else if (i + 1 >= arguments.size()) {
      return option.starts_with("--") ? option + " wants a value" : "unknown argument " + option;
    } else if (std::string error = options.apply(option, arguments[++i]); !error.empty()) {
      return error;
    }
  }
  return options;
}

std::string DesktopOptions::apply(const std::string& option, const std::string& value) {
  if (option == "--size") {
    return parseSize(value, windowSize) ? "" : "--size wants WxH, for example 1024x768";
  }
  if (option == "--assets") {
    assets = value;
    return "";
  }
  if (option == "--ads") {
    if (value != "none" && value != "placeholder") return "--ads wants none or placeholder";
    ads = value == "none" ? Ads::None : Ads::Placeholder;
    return "";
  }
  if (option == "--test-answers") {
    if (value != "yes" && value != "no") return "--test-answers wants yes or no";
    exitAnswer = value == "yes" ? Answer::Yes : Answer::No;
    return "";
  }
  if (option == "--exit-after") {
    return parseSeconds(value, exitAfterSeconds) ? "" : "--exit-after wants a number of seconds";
  }
  return "unknown option " + option;
}

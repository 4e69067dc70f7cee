#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/Size.h"
#include "shell/DesignGrid.h"

// The window's command line. The test options make a run end and answer by itself.
class DesktopOptions {
 public:
  enum class Ads { None, Placeholder };
  enum class Answer { Ask, Yes, No };

  engine::Size windowSize = kLandscapeDesignSize;  // the design grid, pixel for pixel
  bool fullscreen = false;
  std::filesystem::path assets;  // empty: PackFolder::find()
  Ads ads = Ads::None;
  Answer exitAnswer = Answer::Ask;
  double exitAfterSeconds = -1;  // negative: runs until closed
  bool report = false;
  bool help = false;  // --help or -h: print the usage and stop

  // The options, or a message naming what is wrong.
  static std::variant<DesktopOptions, std::string> parse(const std::vector<std::string>& arguments);
  static const char* usage();

 private:
  std::string apply(const std::string& option, const std::string& value);
};

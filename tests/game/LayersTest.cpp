// The game's folders stand in layers: the shell below the menus and the rooms,
// which stand side by side, and the screen table above both. No file may include
// from a folder its own may not see.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::map<std::string, std::set<std::string>> kMaySee = {
    {"shell", {"engine", "shell"}},
    {"menus", {"engine", "shell", "menus"}},
    {"rooms", {"engine", "shell", "rooms"}},
    {"screens", {"engine", "shell", "menus", "rooms", "screens"}},
};

TEST(Layers, NoFolderIncludesFromOneItMayNotSee) {
  const std::regex include(R"re(^\s*#\s*include\s*"([a-z]+)/)re");
  int files = 0;
  for (const auto& [folder, visible] : kMaySee) {
    for (const auto& entry : fs::directory_iterator(fs::path(PELLINQUA_SOURCE_DIR) / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      ++files;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::smatch match;
        if (std::regex_search(line, match, include)) {
          EXPECT_TRUE(visible.count(match[1]))
              << entry.path().filename() << ":" << number << " includes from " << match[1];
        }
      }
    }
  }
  EXPECT_GT(files, 40) << "the folders were not found";
}

}  // namespace

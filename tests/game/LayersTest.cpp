// The source folders stand in layers. The engine sees only itself and its
// libraries; the shell stands on it, the menus and the rooms side by side on the
// shell, and the screen table above both. The hosts meet the game through the
// shell and the screen table only. Beside them stand two host libraries: common
// (what every host shares) and render (the SDL drawing, for the window and the
// driver's screenshots). No host sees another host: the driver is the headless
// host's own program and draws with render. A folder may neither include from
// nor link a folder it may not see.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Folders = std::set<std::string>;

Folders gameFor(Folders own) {
  own.insert({"engine", "shell", "screens"});
  return own;
}

const std::map<std::string, Folders> kMaySee = {
    {"engine", {"engine"}},
    {"shell", {"engine", "shell"}},
    {"menus", {"engine", "shell", "menus"}},
    {"rooms", {"engine", "shell", "rooms"}},
    {"screens", {"engine", "shell", "menus", "rooms", "screens"}},
    {"hosts/common", gameFor({"hosts/common"})},
    {"hosts/render", gameFor({"hosts/common", "hosts/render"})},
    {"hosts/headless", gameFor({"hosts/common", "hosts/headless"})},
    {"hosts/driver", gameFor({"hosts/common", "hosts/headless", "hosts/render", "hosts/driver"})},
    {"hosts/desktop", gameFor({"hosts/common", "hosts/render", "hosts/desktop"})},
    {"hosts/web", gameFor({"hosts/common", "hosts/web"})},
};

// The library each folder builds, as the build files name it.
const std::map<std::string, std::string> kLibraryFolder = {
    {"pellinqua_engine", "engine"},         {"pellinqua_shell", "shell"},
    {"pellinqua_menus", "menus"},           {"pellinqua_rooms", "rooms"},
    {"pellinqua_screens", "screens"},       {"pellinqua_host_common", "hosts/common"},
    {"pellinqua_render", "hosts/render"},   {"pellinqua_headless", "hosts/headless"},
    {"pellinqua_desktop", "hosts/desktop"}, {"pellinqua_web_host", "hosts/web"},
};

// The project folder an included path lies in ("hosts/web" for hosts), or ""
// for a library's header.
std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find('/');
  if (slash == std::string::npos) return "";
  const std::string top = path.substr(0, slash);
  if (top == "hosts") return path.substr(0, path.find('/', slash + 1));
  for (const auto& [folder, visible] : kMaySee) {
    if (folder == top) return top;
  }
  return "";
}

struct Findings {
  int files = 0;
  std::vector<std::string> violations;
};

void checkIncludes(const fs::path& file, const Folders& visible, Findings& findings) {
  static const std::regex include(R"re(^\s*#\s*include\s*[<"]([^>"]+)[>"])re");
  std::ifstream in(file);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::smatch match;
    if (!std::regex_search(line, match, include)) continue;
    const std::string folder = folderOf(match[1]);
    if (!folder.empty() && !visible.count(folder)) {
      findings.violations.push_back(file.filename().string() + ":" + std::to_string(number) + " includes " +
                                    match[1].str());
    }
  }
}

void checkLinks(const fs::path& buildFile, const Folders& visible, Findings& findings) {
  std::ifstream in(buildFile);
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  static const std::regex call(R"re(target_link_libraries\s*\(([^)]*)\))re");
  static const std::regex library(R"re(pellinqua_[a-z_]+)re");
  for (std::sregex_iterator c(all.begin(), all.end(), call), end; c != end; ++c) {
    const std::string arguments = (*c)[1];
    for (std::sregex_iterator l(arguments.begin(), arguments.end(), library); l != end; ++l) {
      const auto known = kLibraryFolder.find(l->str());
      if (known == kLibraryFolder.end()) {
        findings.violations.push_back(buildFile.string() + " links an unknown library " + l->str());
      } else if (!visible.count(known->second)) {
        findings.violations.push_back(buildFile.string() + " links " + l->str());
      }
    }
  }
}

Findings checkTree(const fs::path& root) {
  Findings findings;
  for (const auto& [folder, visible] : kMaySee) {
    const fs::path dir = root / folder;
    if (!fs::is_directory(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      const std::string ext = entry.path().extension().string();
      if (ext == ".h" || ext == ".cpp") {
        ++findings.files;
        checkIncludes(entry.path(), visible, findings);
      }
    }
    if (fs::exists(dir / "CMakeLists.txt")) checkLinks(dir / "CMakeLists.txt", visible, findings);
  }
  return findings;
}

TEST(Layers, NoFolderIncludesOrLinksFromOneItMayNotSee) {
  for (const auto& [folder, visible] : kMaySee) {
    EXPECT_TRUE(fs::is_directory(fs::path(PELLINQUA_SOURCE_DIR) / folder)) << folder << " was not found";
  }
  const Findings findings = checkTree(PELLINQUA_SOURCE_DIR);
  EXPECT_GT(findings.files, 200) << "the folders' sources were not found";
  EXPECT_TRUE(findings.violations.empty()) << ::testing::PrintToString(findings.violations);
}

// A small tree with one step out of line per kind: the engine reaching up, a
// host into a sibling host, a layer into its neighbour, a host linking another.
TEST(Layers, EveryKindOfStepOutOfLineIsFound) {
  const fs::path tree = fs::path(PELLINQUA_FIXTURES_DIR) / "layers";
  const Findings findings = checkTree(tree);
  EXPECT_THAT(findings.violations,
              ::testing::UnorderedElementsAre(
                  "UpwardsUser.h:4 includes shell/GameState.h", "Sideways.h:3 includes rooms/GardenView.h",
                  "SiblingUser.h:3 includes hosts/headless/NodeJson.h",
                  (tree / "hosts/web/CMakeLists.txt").string() + " links pellinqua_headless"));
}

}  // namespace

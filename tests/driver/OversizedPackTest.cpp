// A pack whose garden pictures are each as large as a picture may be: the
// pictures decoded stay within their budget, each picture beyond it is warned
// about once and drawn as the placeholder, and the garden plays on. The pack is
// written at test time.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "BlankPicture.h"
#include "BrokenPack.h"
#include "DriverHands.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "shell/DesignGrid.h"
#include "shell/GameState.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The driver binary on pipes: one line out, one reply back; its standard error
// goes to a file. Ending it gives the most memory it ever had resident.
class DriverProcess {
 public:
  DriverProcess(const fs::path& assets, const fs::path& errors) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      if (std::FILE* log = std::fopen(errors.c_str(), "w")) dup2(fileno(log), 2);
      close(in[1]);
      close(out[0]);
      execl(PELLINQUA_DRIVER, PELLINQUA_DRIVER, "--assets", assets.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    commands_ = fdopen(in[1], "w");
    replies_ = fdopen(out[0], "r");
  }
  ~DriverProcess() { finish(); }

  json run(const std::string& line) {
    if (!commands_ || std::fprintf(commands_, "%s\n", line.c_str()) < 0 || std::fflush(commands_) != 0) return {};
    char* reply = nullptr;
    std::size_t capacity = 0;
    const ssize_t length = getline(&reply, &capacity, replies_);
    json parsed = length > 0 ? json::parse(std::string(reply, static_cast<std::size_t>(length))) : json();
    std::free(reply);
    return parsed;
  }

  // Ends the driver and returns its peak resident memory in KiB (0 if it failed).
  long finish() {
    if (pid_ <= 0) return 0;
    if (commands_) std::fclose(commands_);
    if (replies_) std::fclose(replies_);
    commands_ = replies_ = nullptr;
    int status = 0;
    rusage usage{};
    const pid_t ended = wait4(pid_, &status, 0, &usage);
    pid_ = 0;
    return ended > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? usage.ru_maxrss : 0;
  }

 private:
  pid_t pid_ = -1;
  std::FILE* commands_ = nullptr;
  std::FILE* replies_ = nullptr;
};

std::vector<std::string> linesOf(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void collectPictures(const json& node, std::set<std::string>& pictures) {
  if (node["image"].is_string()) pictures.insert(node["image"].get<std::string>());
  for (const json& child : node.value("children", json::array())) collectPictures(child, pictures);
}

struct GardenRun {
  std::set<std::string> pictures;  // every picture the garden shows
  std::string scene;
  std::vector<json> screenshots;
  long peakKiB = 0;
  std::vector<std::string> warnings;
};

// From the launch into the garden, drawn off-screen at once and again after a few
// taps and a second, then out through the back key to level selection.
GardenRun playTheGarden(const fs::path& assets) {
  const fs::path errors = assets / "stderr.txt";
  const fs::path shot = assets / "garden.png";
  DriverProcess driver(assets, errors);
  DriverHands hands([&](const std::string& line) { return driver.run(line); });
  GardenRun run;
  hands.openRoom(kGarden, "GardenView");
  collectPictures(hands.run("tree")["tree"], run.pictures);
  run.screenshots.push_back(driver.run("screenshot " + shot.string()));
  hands.run(DriverHands::at("tap", {kDesignCentre.x, kDesignCentre.y}));
  hands.run("tap 200 200");
  hands.run("wait 1");
  run.screenshots.push_back(driver.run("screenshot " + shot.string()));
  run.scene = hands.scene();
  hands.run("key back");
  hands.waitFor("Level_screen", 10);
  run.peakKiB = driver.finish();
  run.warnings = linesOf(errors);
  return run;
}

constexpr long kMiB = 1024;

TEST(OversizedPack, GardenPicturesBeyondTheBudgetAreWarnedAboutOnceAndDrawnAsThePlaceholder) {
  BrokenPack real;
  const GardenRun intact = playTheGarden(real.folder());
  ASSERT_EQ(intact.scene, "GardenView");
  ASSERT_GE(intact.pictures.size(), 30u);

  BrokenPack oversized;
  for (const std::string& picture : intact.pictures) {
    ASSERT_TRUE(writeBlankPicture(oversized.folder() / picture, engine::Texture::kMaxSide)) << picture;
  }
  const GardenRun garden = playTheGarden(oversized.folder());

  // The game played on: the garden ran, was drawn and was left.
  EXPECT_EQ(garden.scene, "GardenView");
  for (const json& reply : garden.screenshots) EXPECT_EQ(reply["ok"], true) << reply.dump();
  // As many of the garden's pictures as the budget holds were decoded; each of
  // the others got one warning naming it.
  const long pictureBytes = 4L * engine::Texture::kMaxSide * engine::Texture::kMaxSide;
  const long fit = static_cast<long>(engine::TextureCache::kBudgetBytes) / pictureBytes;
  std::map<std::string, int> warned;
  for (const std::string& line : garden.warnings) {
    if (line.find("would pass the") == std::string::npos) continue;
    for (const std::string& picture : intact.pictures) {
      if (line.find("\"" + picture + "\"") != std::string::npos) ++warned[picture];
    }
  }
  EXPECT_GE(static_cast<long>(warned.size()), static_cast<long>(intact.pictures.size()) - fit);
  EXPECT_LT(warned.size(), intact.pictures.size());
  for (const auto& [picture, times] : warned) EXPECT_EQ(times, 1) << picture;

#if !defined(__SANITIZE_ADDRESS__)
  // Memory: the intact run's, plus the budget, plus one picture being decoded
  // (the decoder's buffer and its copy).
  const long limit = intact.peakKiB + static_cast<long>(engine::TextureCache::kBudgetBytes) / 1024 +
                     2 * pictureBytes / 1024;
  EXPECT_GT(intact.peakKiB, 0);
  EXPECT_LE(garden.peakKiB, limit) << "intact " << intact.peakKiB / kMiB << " MiB, oversized "
                                   << garden.peakKiB / kMiB << " MiB";
  std::printf("peak memory: intact pack %ld MiB, oversized garden %ld MiB\n", intact.peakKiB / kMiB,
              garden.peakKiB / kMiB);
#endif
}

}  // namespace

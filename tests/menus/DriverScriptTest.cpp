/*
 * Drives the game from outside through DriverSession: each step is a line of text, and each answer
 * is JSON that the checks read. The fixture's run() sends a line, expects ok and hands the reply
 * on to small readers for the scene, the state and an image. Steps share one running session, so
 * each check depends on the taps and waits before it. A second test plays a shorter route with an
 * empty assets folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "DriverHands.h"
#include "EngineTest.h"
#include "engine/FileNames.h"
#include "hosts/headless/DriverSession.h"
#include "menus/Level_screen.h"
#include "menus/MenusLayout.h"

using nlohmann::json;
using engine::Vec2;
namespace Title = MenusLayout::Title;
namespace LevelSelection = MenusLayout::LevelSelection;

namespace {

std::string tapAt(Vec2 point) { return DriverHands::at("tap", {point.x, point.y}); }
std::string findLine(const std::string& file) { return "find " + file; }

class DriverScriptTest : public ::testing::Test {
 protected:
  static HeadlessSession::Options fixtures() {
    HeadlessSession::Options options;
    options.assets = fixtureFolder("menus");
    return options;
  }
  // A refused command is recorded with its line and full reply, but the test goes on with that
  // reply. Text that is not JSON makes the parse throw.
  json run(const std::string& line) {
    json reply = json::parse(driver.execute(line));
    EXPECT_TRUE(reply["ok"].get<bool>()) << line << " -> " << reply.dump();
    return reply;
  }
  std::string scene() { return run("scene")["scene"]; }
  json state() { return run("state")["state"]; }
  // Reads the first match only. With an empty node list the entry reads as null, and turning that
  // into a string throws.
  std::string image(const std::string& name) { return run(findLine(name))["nodes"][0]["image"]; }

  DriverSession driver{fixtures()};
};

// From the launch to level selection and through every room, as a player would.
TEST_F(DriverScriptTest, ReachesLevelSelectionPagesThroughTheRoomsAndMutesFromTheTitle) {
  run("launch");
  EXPECT_EQ(scene(), "SplashScreen");
  run("wait 2.0");
  EXPECT_EQ(scene(), "MainScreen");

  run(tapAt(Title::kSoundPoint));
  // The flag reads true while the muted picture is on screen, and false after the second tap.
  EXPECT_TRUE(state()["isSoundOn"].get<bool>());
  EXPECT_EQ(run(findLine(Title::kMutedImage))["nodes"].size(), 1u);
  run("wait 1.2");
  run(tapAt(Title::kSoundPoint));
  EXPECT_FALSE(state()["isSoundOn"].get<bool>());
  const json sound = run("audio")["events"];
  // The checks below index back from the end, and an unsigned size below 3 would wrap around.
  ASSERT_GE(sound.size(), 4u);
  EXPECT_EQ(sound[sound.size() - 3]["value"], 0.0);
  EXPECT_EQ(sound[sound.size() - 1]["value"], 0.5);
  // The reply is dropped. The later check for exactly four bridge events counts from here.
  run("bridge");

  const double pressed = run(tapAt(Title::kPlayPoint))["t"];
  // While the fade runs, the scene reported is already the incoming one, and input is off.
  const json during = run("scene");
  EXPECT_EQ(during["scene"], "SplashScreenForLevel");
  EXPECT_TRUE(during["transition"].get<bool>());
  EXPECT_FALSE(run("state")["input"].get<bool>());
  // Five seconds of loading and a one second fade make 6.0.
  run("wait 6.0");
  EXPECT_EQ(scene(), "Level_screen");
  const json ads = run("bridge")["events"];
  ASSERT_EQ(ads.size(), 4u);
  EXPECT_EQ(ads[0]["op"], "showBanner");
  EXPECT_EQ(ads[0]["code"], 1);
  EXPECT_EQ(ads[1]["op"], "showBannerAt");
  EXPECT_EQ(ads[1]["code"], 0);
  EXPECT_EQ(ads[2]["op"], "preloadFull");
  EXPECT_EQ(ads[3]["op"], "showFull");
  // The full ad follows its preload by one second, and the preload is stamped no later than the
  // reply to the play tap.
  EXPECT_NEAR(ads[3]["t"].get<double>() - ads[2]["t"].get<double>(), 1.0, 1e-9);
  EXPECT_LE(ads[2]["t"].get<double>(), pressed);

  run("wait 1.0");
  for (int room = Level_screen::kFirstRoom + 1; room <= Level_screen::kLastRoom; ++room) {
    run(tapAt(LevelSelection::kNextPoint));
    // Paging keeps the screen busy for 1.3 s. An earlier tap would be ignored and level_count
    // would fall behind room.
    run("wait 1.3");
    EXPECT_EQ(state()["level_count"], room);
    const std::string thumbnail = engine::numberedFile(LevelSelection::kThumbnailFormat, room);
    EXPECT_EQ(image(thumbnail), thumbnail);
  }
  EXPECT_EQ(run(findLine(LevelSelection::kNextArrow))["nodes"][0]["opacity"], Level_screen::kDimmedOpacity);
  for (int room = Level_screen::kLastRoom - 1; room >= Level_screen::kFirstRoom; --room) {
    run(tapAt(LevelSelection::kPreviousPoint));
    run("wait 1.3");
    EXPECT_EQ(state()["level_count"], room);
  }
  EXPECT_EQ(run(findLine(LevelSelection::kPreviousArrow))["nodes"][0]["opacity"], Level_screen::kDimmedOpacity);

  run("key back");
  run("wait 0.5");
  EXPECT_EQ(scene(), "MainScreen");
}

TEST(DriverScriptMissingAssets, EveryScreenRunsOnPlaceholdersWhenNoFileIsThere) {
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "pellinqua-menus-no-assets";
  std::filesystem::create_directories(empty);
  HeadlessSession::Options options;
  options.assets = empty;
  DriverSession driver(options);
  // The literals are wrapped in std::string because a braced list in a range-for needs one common
  // type.
  for (const std::string& line : {std::string("launch"), std::string("wait 2"), tapAt(Title::kPlayPoint),
                                  std::string("wait 7"), tapAt(LevelSelection::kNextPoint), std::string("wait 1.3"),
                                  std::string("key back"), std::string("wait 1")}) {
    EXPECT_TRUE(json::parse(driver.execute(line))["ok"].get<bool>()) << line;
  }
  const json reply = json::parse(driver.execute(findLine(Title::kBackground)));
  ASSERT_EQ(reply["nodes"].size(), 1u);
  // The title background has no file here, yet its node exists, with the placeholder's width of
  // 64.
  EXPECT_EQ(reply["nodes"][0]["w"], 64);
  std::filesystem::remove_all(empty);
}

}  // namespace

// The kitchen with the real asset pack, through the driver: from the launch to
// level selection, then every stage as a child plays it, targets found in the
// scene. The child looks before acting, so it also finishes a kitchen that
// random fingers have left in any state.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "DriverPlay.h"
#include "KitchenPlayer.h"
#include "engine/FileNames.h"
#include "rooms/KitchenLayout.h"
#include "rooms/ToolTray.h"
#include "shell/DesignGrid.h"
#include "shell/GameState.h"

namespace {

namespace layout = KitchenLayout;

constexpr const char* kSpray = "BC_MainTool_3.png";
constexpr const char* kTowel = "BC_MainTool_4.png";
constexpr int kFingers = 5;
constexpr const char* kRoomClass = "kitchenCleaningView";

class KitchenRealPackTest : public DriverPlay {
 protected:
  static std::string numbered(const char* format, int number) { return engine::numberedFile(format, number); }
  KitchenPlayer child_{runner()};

  void enterKitchen() {
    launchToLevelSelection();
    chooseRoom(kKitchen, kRoomClass);
  }

  void expectFinished() {
    for (int i = 1; i <= layout::kLitterCount; ++i) EXPECT_EQ(node(numbered(layout::kLitterFormat, i))["opacity"], 250);
    for (const json& spot : child_.spots()) EXPECT_EQ(spot["opacity"], 0);
    EXPECT_GE(node(kSpray)["x"].get<double>(), kLandscapeDesignSize.width) << "the spray has left";
    EXPECT_GE(node(kTowel)["x"].get<double>(), kLandscapeDesignSize.width) << "the towel has left";
    EXPECT_EQ(node(ToolTray::kBackgroundFile)["wx"].get<double>(),
              layout::kTrayBackgroundPoint.x + layout::kTrayBackgroundAway.x)
        << "the tray's panel has slid away";
    EXPECT_EQ(scene(), kRoomClass);
  }

  // Fingers anywhere on the screen, in any order, but never the back key: the
  // child is to finish this very kitchen.
  void mash(std::mt19937& random, double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      for (int e = static_cast<int>(random() % 3); e > 0; --e) {
        const char* phases[] = {"down", "move", "move", "move", "up"};
        const Point where{static_cast<double>(random() % static_cast<unsigned>(kLandscapeDesignSize.width)),
                          static_cast<double>(random() % static_cast<unsigned>(kLandscapeDesignSize.height))};
        run(at(phases[random() % 5], where) + " " + std::to_string(random() % kFingers));
      }
      run("frames 1");
    }
    for (int id = 0; id < kFingers; ++id) run(at("up", {kDesignCentre.x, kDesignCentre.y}) + " " + std::to_string(id));
    run("wait 2.5");
  }
};

TEST_F(KitchenRealPackTest, AChildCleansTheKitchenFromLevelSelection) {
  enterKitchen();
  run("audio");
  EXPECT_TRUE(child_.finishKitchen());
  expectFinished();
  int completions = 0;
  const json events = run("audio")["events"];
  for (const json& event : events) completions += event.value("file", "") == "completion.mp3";
  EXPECT_EQ(completions, layout::kLitterCount + layout::kKettleCount);
}

TEST_F(KitchenRealPackTest, AfterRandomFingersEvenDuringTheSprayRunAChildStillFinishesTheKitchen) {
  enterKitchen();
  std::mt19937 random(7);
  mash(random, 8.0);
  // Bring the spray and start its run, then mash all through its lock.
  if (scene() == kRoomClass) {
    child_.binLitter();
    if (!child_.patchDropShown()) {
      child_.startSprayRun();
      EXPECT_FALSE(run("state")["input"].get<bool>()) << "the run locks input";
    }
    mash(random, 12.0);
  }
  // Random taps may have found the settings panel's leave button; then come back in.
  if (scene() != kRoomClass) {
    waitFor("Level_screen", 15);
    chooseRoom(kKitchen, kRoomClass);
  }
  EXPECT_TRUE(child_.finishKitchen());
  expectFinished();
}

}  // namespace

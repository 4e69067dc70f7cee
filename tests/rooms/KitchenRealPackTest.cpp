// The kitchen with the real asset pack, through the driver: from the launch to
// level selection, then every stage as a child plays it, targets found in the
// scene. The child looks before acting, so it also finishes a kitchen that
// random fingers have left in any state.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "DriverPlay.h"
#include "rooms/KitchenLayout.h"
#include "shell/GameState.h"

namespace {

namespace layout = KitchenLayout;

constexpr const char* kSpray = "BC_MainTool_3.png";
constexpr const char* kTowel = "BC_MainTool_4.png";
constexpr const char* kBin = "KV_Dustbin.png";
constexpr int kFingers = 5;
constexpr const char* kRoomClass = "kitchenCleaningView";

class KitchenRealPackTest : public DriverPlay {
 protected:
  static std::string numbered(const char* format, int number) {
    std::string name = format;
    return name.replace(name.find("%d"), 2, std::to_string(number));
  }
  int opacityOf(int id) { return run("node " + std::to_string(id))["node"]["opacity"]; }
  json byId(int id) { return run("node " + std::to_string(id))["node"]; }

  void enterKitchen() {
    launchToLevelSelection();
    chooseRoom(kKitchen, kRoomClass);
  }

  // On screen and only breathing: ready to be picked.
  Point waitForRest(const std::string& file) {
    for (int i = 0; i < 100; ++i) {
      const json n = node(file);
      if (n["actions"] <= 1 && n["x"].get<double>() > 0 && n["x"].get<double>() < 1024) return centre(n);
      run("wait 0.1");
    }
    ADD_FAILURE() << file << " never came to rest: " << node(file).dump();
    return {};
  }
  // Down on the grip, then where the room put its probe says where the working area is.
  Point grab(Point grip) {
    run(at("down", grip));
    run(at("move", grip));
    const json probe = node("CommonDummy.png");
    return {probe["x"].get<double>() - grip.x, probe["y"].get<double>() - grip.y};
  }
  void lift(Point p) {
    run(at("up", p));
    run("frames 1");
  }

  void binLitter() {
    for (int i = 1; i <= layout::kLitterCount; ++i) {
      const std::string file = numbered(layout::kLitterFormat, i);
      for (int attempt = 0; attempt < 3 && node(file)["opacity"] == 255; ++attempt) {
        const Point item = centre(node(file));
        run(at("down", item));
        // The bin comes as the item is lifted; the item goes into its mouth.
        slide(item, centre(node(kBin)), 30);
        slide(centre(node(file)), centre(node(kBin)), 5);
        run("wait 2.1");
        lift(item);
      }
      EXPECT_EQ(node(file)["opacity"], 250) << "litter " << i << " is not in the bin";
    }
  }

  // The run has sprayed the patches once the third one's drop shows.
  bool patchDropShown() { return byId(node(numbered(layout::kPatchFormat, 3))["id"])["children"][0]["visible"]; }

  // Carries the spray onto a patch it sprays; the run then flies it by itself.
  Point startSprayRun() {
    const Point grip = waitForRest(kSpray);
    const Point offset = grab(grip);
    const Point patch = centre(node(numbered(layout::kPatchFormat, layout::kFirstTargetPatch)));
    slide(grip, {patch.x - offset.x, patch.y - offset.y}, 20);
    return grip;
  }
  void runSpray() {
    if (patchDropShown()) return;
    const Point grip = startSprayRun();
    run("wait 5.6");
    lift(grip);
    ASSERT_TRUE(patchDropShown()) << "the spray run never started";
    ASSERT_TRUE(run("state")["input"].get<bool>());
  }

  std::vector<json> spots() {
    std::vector<json> all;
    for (int picture = 1; picture <= 5; ++picture) {
      for (const json& n : nodes(numbered(layout::kSpotFormat, picture))) all.push_back(n);
    }
    return all;
  }
  bool isWet(const json& spot) { return byId(spot["id"])["children"][0]["visible"]; }

  void wetSpots() {
    for (const json& spot : spots()) {
      if (isWet(spot) || node(kSpray)["x"].get<double>() > 1024) continue;
      const Point grip = waitForRest(kSpray);
      const Point offset = grab(grip);
      const Point target = centre(spot);
      slide(grip, {target.x - offset.x, target.y - offset.y}, 20);
      lift(target);
      EXPECT_TRUE(isWet(spot)) << "spot " << spot["id"] << " stayed dry";
    }
  }

  void wipeSpots() {
    const Point grip = waitForRest(kTowel);
    const Point offset = grab(grip);
    Point finger = grip;
    for (const json& spot : spots()) {
      const Point target = centre(spot);
      const Point on{target.x - offset.x, target.y - offset.y};
      slide(finger, on, 10);
      finger = on;
      for (int moves = 0; moves < 400 && opacityOf(spot["id"]) > 0; moves += 10) {
        for (int i = 0; i < 10; ++i) {
          run(at("move", {on.x + (((moves + i) % 4 < 2) ? 15 : -15), on.y}));
          run("frames 1");
        }
      }
      EXPECT_EQ(opacityOf(spot["id"]), 0) << "spot " << spot["id"] << " could not be wiped away";
    }
    lift(finger);
  }

  void placeKettles() {
    for (int i = 0; i < 50 && !(node("Layer")["x"] == 0 && node("Layer")["actions"] == 0); ++i) run("wait 0.1");
    for (int k = 1; k <= layout::kKettleCount; ++k) {
      const json found = nodes(numbered(layout::kKettleFormat, k));
      ASSERT_EQ(found.size(), 2u);
      // The outline carries its tag; the kettle in the tray none.
      const json& kettle = found[0]["tag"] == 0 ? found[0] : found[1];
      const json& outline = found[0]["tag"] == 0 ? found[1] : found[0];
      if (kettle["opacity"] != 255) continue;
      const Point grip = centre(kettle);
      const Point offset = grab(grip);
      const Point target = centre(outline);
      slide(grip, {target.x - offset.x, target.y - offset.y}, 20);
      lift(target);
      EXPECT_EQ(opacityOf(kettle["id"]), 250) << "kettle " << k << " is not in its place";
    }
  }

  void finishKitchen() {
    binLitter();
    runSpray();
    run("wait 2.0");
    wetSpots();
    wipeSpots();
    placeKettles();
    run("wait 2.0");
  }

  void expectFinished() {
    for (int i = 1; i <= layout::kLitterCount; ++i) EXPECT_EQ(node(numbered(layout::kLitterFormat, i))["opacity"], 250);
    for (const json& spot : spots()) EXPECT_EQ(spot["opacity"], 0);
    EXPECT_GE(node(kSpray)["x"].get<double>(), 1024) << "the spray has left";
    EXPECT_GE(node(kTowel)["x"].get<double>(), 1024) << "the towel has left";
    EXPECT_EQ(node("Common_Pannel.png")["wx"].get<double>(), 928 + 500) << "the tray's panel has slid away";
    EXPECT_EQ(scene(), kRoomClass);
  }

  // Fingers anywhere on the screen, in any order, but never the back key: the
  // child is to finish this very kitchen.
  void mash(std::mt19937& random, double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      for (int e = static_cast<int>(random() % 3); e > 0; --e) {
        const char* phases[] = {"down", "move", "move", "move", "up"};
        const Point where{static_cast<double>(random() % 1024), static_cast<double>(random() % 768)};
        run(at(phases[random() % 5], where) + " " + std::to_string(random() % kFingers));
      }
      run("frames 1");
    }
    for (int id = 0; id < kFingers; ++id) run("up 512 384 " + std::to_string(id));
    run("wait 2.5");
  }
};

TEST_F(KitchenRealPackTest, AChildCleansTheKitchenFromLevelSelection) {
  enterKitchen();
  run("audio");
  finishKitchen();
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
    binLitter();
    if (!patchDropShown()) {
      startSprayRun();
      EXPECT_FALSE(run("state")["input"].get<bool>()) << "the run locks input";
    }
    mash(random, 12.0);
  }
  // Random taps may have found the settings panel's leave button; then come back in.
  if (scene() != kRoomClass) {
    waitFor("Level_screen", 15);
    chooseRoom(kKitchen, kRoomClass);
  }
  finishKitchen();
  expectFinished();
}

}  // namespace

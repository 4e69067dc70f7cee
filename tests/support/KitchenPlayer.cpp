/*
 * Plays the kitchen by testing its stages in a fixed order and working on the first one that is
 * unfinished: litter, spray run, wetting, wiping, kettles. playNextStage() and currentStage() walk
 * the same chain of checks, so a change to one belongs in the other too. For the tools and
 * kettles, grab() measures how far the working area lies from the finger, and later slides
 * subtract that offset so the area, not the finger, meets the target. Problems are reported
 * through gtest, so this has to run inside a test.
 */
#include "KitchenPlayer.h"

#include <gtest/gtest.h>

#include "engine/FileNames.h"
#include "rooms/KitchenLayout.h"

namespace {

namespace layout = KitchenLayout;

constexpr const char* kSpray = "BC_MainTool_3.png";
constexpr const char* kTowel = "BC_MainTool_4.png";
constexpr const char* kBin = "KV_Dustbin.png";

std::string numbered(const char* format, int number) { return engine::numberedFile(format, number); }

}  // namespace

// Asked by id, because several spots can share one picture file.
int KitchenPlayer::opacityOf(int id) { return run("node " + std::to_string(id))["node"]["opacity"]; }

DriverHands::Point KitchenPlayer::waitForRest(const std::string& file) {
  for (int i = 0; i < 100; ++i) {
    const json n = node(file);
    // One running action is allowed, as a resting tool goes on breathing; x must lie strictly
    // inside the window's width.
    if (n["actions"] <= 1 && n["x"].get<double>() > 0 && n["x"].get<double>() < window().width) return centre(n);
    run("wait 0.1");
  }
  // This does not stop the play: after about ten seconds the caller carries on with a default
  // point.
  ADD_FAILURE() << file << " never came to rest: " << node(file).dump();
  return {};
}

DriverHands::Point KitchenPlayer::grab(Point grip) {
  run(at("down", grip));
  run(at("move", grip));
  const json probe = node("CommonDummy.png");
  // A probe at (340, 260) with the grip at (300, 200) gives (40, 60); to reach a target at (500,
  // 400) the finger then goes to (460, 340).
  return {probe["x"].get<double>() - grip.x, probe["y"].get<double>() - grip.y};
}

void KitchenPlayer::binLitter() {
  waitForInput();
  for (int i = 1; i <= layout::kLitterCount; ++i) {
    const std::string file = numbered(layout::kLitterFormat, i);
    // An opacity of 255 means still lying about and 250 means binned, so an item already in the
    // bin gets no attempt.
    for (int attempt = 0; attempt < 3 && node(file)["opacity"] == 255; ++attempt) {
      const Point item = centre(node(file));
      run(at("down", item));
      // The bin comes as the item is lifted; the item goes into its mouth.
      slide(item, centre(node(kBin)), 30);
      // The first slide aimed at where the bin was at the start; this shorter one reads both
      // places again and corrects the aim.
      slide(centre(node(file)), centre(node(kBin)), 5);
      run("wait 2.1");
      lift(item);
    }
    EXPECT_EQ(node(file)["opacity"], 250) << "litter " << i << " is not in the bin";
  }
}

bool KitchenPlayer::patchDropShown() {
  return byId(node(numbered(layout::kPatchFormat, 3))["id"])["children"][0]["visible"];
}

DriverHands::Point KitchenPlayer::startSprayRun() {
  const Point grip = waitForRest(kSpray);
  const Point offset = grab(grip);
  const Point patch = centre(node(numbered(layout::kPatchFormat, layout::kFirstTargetPatch)));
  slide(grip, {patch.x - offset.x, patch.y - offset.y}, 20);
  // The finger is still down here; the caller has to lift it, as runSpray() does.
  return grip;
}

void KitchenPlayer::runSpray() {
  if (patchDropShown()) return;
  const Point grip = startSprayRun();
  run("wait 5.6");
  lift(grip);
  // A failed assertion returns from this method alone; playNextStage() still runs its waits and
  // reports the stage as played.
  ASSERT_TRUE(patchDropShown()) << "the spray run never started";
  ASSERT_TRUE(run("state")["input"].get<bool>());
}

std::vector<DriverHands::json> KitchenPlayer::spots() {
  std::vector<json> all;
  for (int picture = 1; picture <= 5; ++picture) {
    for (const json& n : nodes(numbered(layout::kSpotFormat, picture))) all.push_back(n);
  }
  return all;
}

bool KitchenPlayer::isWet(const json& spot) { return byId(spot["id"])["children"][0]["visible"]; }

void KitchenPlayer::wetSpots() {
  for (const json& spot : spots()) {
    // Once the spray has left past the right edge, waitForRest() could only time out, so the spot
    // is skipped.
    if (isWet(spot) || node(kSpray)["x"].get<double>() > window().width) continue;
    const Point grip = waitForRest(kSpray);
    const Point offset = grab(grip);
    const Point target = centre(spot);
    slide(grip, {target.x - offset.x, target.y - offset.y}, 20);
    lift(target);
    EXPECT_TRUE(isWet(spot)) << "spot " << spot["id"] << " stayed dry";
  }
}

void KitchenPlayer::wipeSpots() {
  const Point grip = waitForRest(kTowel);
  const Point offset = grab(grip);
  // The towel is picked up once and carried from spot to spot, so the start of the next slide has
  // to be remembered.
  Point finger = grip;
  for (const json& spot : spots()) {
    const Point target = centre(spot);
    const Point on{target.x - offset.x, target.y - offset.y};
    slide(finger, on, 10);
    finger = on;
    // At most 400 moves a spot, with a look at the opacity every ten; a spot already at 0 is not
    // rubbed.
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

void KitchenPlayer::placeKettles() {
  // Places read while the layer is still moving would be stale, so up to five seconds are given
  // for it to settle.
  for (int i = 0; i < 50 && !(node("Layer")["x"] == 0 && node("Layer")["actions"] == 0); ++i) run("wait 0.1");
  for (int k = 1; k <= layout::kKettleCount; ++k) {
    const json found = nodes(numbered(layout::kKettleFormat, k));
    ASSERT_EQ(found.size(), 2u);
    // The outline carries its tag; the kettle in the tray none.
    const json& kettle = found[0]["tag"] == 0 ? found[0] : found[1];
    const json& outline = found[0]["tag"] == 0 ? found[1] : found[0];
    // A kettle already in its outline has opacity 250 and is left alone.
    if (kettle["opacity"] != 255) continue;
    const Point grip = centre(kettle);
    const Point offset = grab(grip);
    const Point target = centre(outline);
    slide(grip, {target.x - offset.x, target.y - offset.y}, 20);
    lift(target);
    EXPECT_EQ(opacityOf(kettle["id"]), 250) << "kettle " << k << " is not in its place";
  }
}

bool KitchenPlayer::allBinned() { return RoomPlayer::allBinned(layout::kLitterFormat, layout::kLitterCount); }

bool KitchenPlayer::allWet() {
  for (const json& spot : spots()) {
    if (!isWet(spot)) return false;
  }
  return true;
}

bool KitchenPlayer::allWiped() {
  for (const json& spot : spots()) {
    if (spot["opacity"] != 0) return false;
  }
  return true;
}

std::vector<KitchenPlayer::json> KitchenPlayer::kettlesLeft() {
  std::vector<json> left;
  for (int k = 1; k <= layout::kKettleCount; ++k) {
    // The outline carries its tag; the kettle in the tray none.
    for (const json& n : nodes(numbered(layout::kKettleFormat, k))) {
      if (n["tag"] == 0 && n["opacity"] == 255) left.push_back(n);
    }
  }
  return left;
}

bool KitchenPlayer::playNextStage() {
  waitForInput();
  if (!allBinned()) {
    binLitter();
  } else if (!patchDropShown()) {
    runSpray();
    // Comes on top of the shared wait below, so the spray run is followed by four seconds in all.
    run("wait 2.0");
  } else if (!allWet()) {
    wetSpots();
  } else if (!allWiped()) {
    wipeSpots();
  } else if (!kettlesLeft().empty()) {
    placeKettles();
  } else {
    return false;
  }
  run("wait 2.0");
  // Says that a stage was tried, not that it succeeded; the base class caps how often it can be
  // tried again.
  return true;
}

int KitchenPlayer::currentStage() {
  Stage stage = Stage::Finished;
  if (!allBinned()) {
    stage = Stage::Litter;
  } else if (!patchDropShown()) {
    stage = Stage::Patches;
  } else if (!allWet()) {
    stage = Stage::Wetting;
  } else if (!allWiped()) {
    stage = Stage::Wiping;
  } else if (!kettlesLeft().empty()) {
    stage = Stage::Kettles;
  }
  // The enum order gives the number: litter binned and patches sprayed with one spot still dry is
  // Wetting, 2.
  return static_cast<int>(stage);
}

bool KitchenPlayer::isFinished() {
  // Both tools must also have left past the right edge, so this can still be false just after the
  // last kettle is placed.
  return allBinned() && allWiped() && kettlesLeft().empty() && node(kSpray)["x"].get<double>() >= window().width &&
         node(kTowel)["x"].get<double>() >= window().width;
}

std::vector<KitchenPlayer::json> KitchenPlayer::needed() {
  const std::vector<json> litter = litterLeft(layout::kLitterFormat, layout::kLitterCount);
  if (!litter.empty()) return litter;
  const engine::Vec2 waiting = layout::kToolPoints[layout::kOffScreenSpot];
  // The patches have no check of their own: the spray is asked for as long as a spot is dry.
  if (!allWet()) return unlessWaiting(node(kSpray), waiting);
  if (!allWiped()) return unlessWaiting(node(kTowel), waiting);
  // The kettles wait in the tray off to the right until it has slid in.
  if (node("Layer")["x"] == 0 && node("Layer")["actions"] == 0) return kettlesLeft();
  return {};
}

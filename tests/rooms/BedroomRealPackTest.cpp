// The bedroom with the real asset pack, through the driver: from the launch to
// level selection, then every litter item carried from where it lies into the
// bin, every tool picked where it rests and its working end rubbed over its dirt,
// and tool 3 picked up again beside each item it treated.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "DriverPlay.h"
#include "engine/FileNames.h"
#include "rooms/BedroomLayout.h"

using nlohmann::json;

namespace {

constexpr int kMaxRubMoves = 3000;

class BedroomRealPackTest : public DriverPlay {
 protected:
  static std::string numbered(const char* format, int number) { return engine::numberedFile(format, number); }
  static std::string toolFile(int tool) { return numbered(BedroomLayout::kToolFormat, tool); }

  // The bedroom's tools do not pulse: at rest nothing moves them.
  Point waitForToolAtRest(int tool) { return waitForRest(toolFile(tool), 0); }

  void binLitter(int item) {
    const std::string file = numbered(BedroomLayout::kLitterFormat, item);
    const Point from = centre(node(file));
    run(at("down", from));
    run("wait 0.5");
    const Point bin = centre(node("KV_Dustbin.png"));
    slide(from, bin, 20);
    run(at("up", bin));
    run("wait 3.2");
    EXPECT_EQ(node(file)["opacity"], 250) << "litter " << item << " did not go into the bin";
  }

  // Picks the tool where it rests and carries its working end onto the dirt.
  Point carry(int tool, const std::string& dirt) {
    const Point grip = waitForToolAtRest(tool);
    const Point target = centre(node(dirt));
    const engine::Vec2 probe = BedroomLayout::kProbeOffsets[tool];
    const Point finger{target.x - probe.x, target.y - probe.y};
    run(at("down", grip));
    slide(grip, finger, 20);
    return finger;
  }
  // Zig-zags 20 units either side of the finger until the dirt is gone, then lets go.
  void rubAway(int tool, const std::string& dirt) {
    const Point finger = carry(tool, dirt);
    for (int moves = 0; moves < kMaxRubMoves && node(dirt)["opacity"] > 0; moves += 10) {
      for (int i = 0; i < 10; ++i) {
        run(at("move", {finger.x + (((moves + i) % 4 < 2) ? 20 : -20), finger.y}));
        run("frames 1");
      }
    }
    EXPECT_EQ(node(dirt)["opacity"], 0) << dirt << " could not be rubbed away";
    run(at("up", finger));
    run("frames 1");
  }
  bool treated(int item) { return node(numbered(BedroomLayout::kWindowDirtFormat, item))["sx"] == 0; }
  // Carries tool 3 to the item; it flies beside it by itself, and is let go there.
  void treat(int item) {
    carry(BedroomLayout::kTreater, numbered(BedroomLayout::kWindowDirtFormat, item));
    run("wait 2.5");
    run(at("up", centre(node(toolFile(BedroomLayout::kTreater)))));
    run("frames 1");
  }
};

TEST_F(BedroomRealPackTest, AChildCleansTheBedroomFromLevelSelection) {
  openRoom(2, "RoomCleanning");

  for (int item = 1; item <= BedroomLayout::kLitterCount; ++item) binLitter(item);
  for (int puddle = 1; puddle <= BedroomLayout::kPuddleCount; ++puddle) {
    rubAway(BedroomLayout::kMop, numbered(BedroomLayout::kPuddleFormat, puddle));
  }
  for (int item : BedroomLayout::kRubbedWindowDirt) {
    rubAway(BedroomLayout::kRubber, numbered(BedroomLayout::kWindowDirtFormat, item));
  }
  // Tool 3 treats whichever untreated item its working end meets first on the
  // way, so go round until all three are done.
  for (int round = 0; round < 3; ++round) {
    for (int item : BedroomLayout::kTreatedWindowDirt) {
      if (!treated(item)) treat(item);
    }
  }
  run("wait 3.0");

  for (int item : BedroomLayout::kTreatedWindowDirt) EXPECT_TRUE(treated(item)) << "window dirt " << item;
  for (int tool = 1; tool <= BedroomLayout::kToolCount; ++tool) {
    EXPECT_EQ(node(toolFile(tool))["x"], -500) << "tool " << tool << " has left";
  }
  int completions = 0;
  int binSounds = 0;
  const json events = run("audio")["events"];
  for (const json& event : events) {
    completions += event.value("file", "") == "completion.mp3";
    binSounds += event.value("file", "") == "dustbin.mp3";
  }
  EXPECT_EQ(binSounds, BedroomLayout::kLitterCount);
  // Two puddles and one window item burst on their own (the last of each tool
  // does not), and each of the three treatments.
  EXPECT_EQ(completions, 6);
  EXPECT_EQ(scene(), "RoomCleanning");
}

}  // namespace

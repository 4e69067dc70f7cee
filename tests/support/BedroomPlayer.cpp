#include "BedroomPlayer.h"

#include <gtest/gtest.h>

#include "engine/FileNames.h"
#include "rooms/BedroomLayout.h"

namespace {

constexpr int kMaxRubMoves = 3000;

std::string numbered(const char* format, int number) { return engine::numberedFile(format, number); }
std::string toolFile(int tool) { return numbered(BedroomLayout::kToolFormat, tool); }

}  // namespace

DriverHands::Point BedroomPlayer::waitForToolAtRest(int tool) { return waitForRest(toolFile(tool), 0); }

void BedroomPlayer::binLitter(int item) {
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

DriverHands::Point BedroomPlayer::carry(int tool, const std::string& dirt) {
  const Point grip = waitForToolAtRest(tool);
  const Point target = centre(node(dirt));
  const engine::Vec2 probe = BedroomLayout::kProbeOffsets[tool];
  const Point finger{target.x - probe.x, target.y - probe.y};
  run(at("down", grip));
  slide(grip, finger, 20);
  return finger;
}

void BedroomPlayer::rubAway(int tool, const std::string& dirt) {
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

bool BedroomPlayer::treated(int item) { return node(numbered(BedroomLayout::kWindowDirtFormat, item))["sx"] == 0; }

void BedroomPlayer::treat(int item) {
  carry(BedroomLayout::kTreater, numbered(BedroomLayout::kWindowDirtFormat, item));
  run("wait 2.5");
  run(at("up", centre(node(toolFile(BedroomLayout::kTreater)))));
  run("frames 1");
}

bool BedroomPlayer::cleanTheBedroom() {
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
  for (int tool = 1; tool <= BedroomLayout::kToolCount; ++tool) {
    if (node(toolFile(tool))["x"] != -500) return false;
  }
  return true;
}

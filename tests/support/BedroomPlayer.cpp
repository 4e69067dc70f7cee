/*
 * Plays the bedroom through driver commands, one stage at a time: the litter goes into the bin
 * first, then each tool works on its dirt in the order currentTool finds it. The code here keeps
 * no progress of its own but reads it from the nodes the driver reports, so a stage that ended
 * half done can simply be played again. playNextStage does the work and tells whether the stage
 * ended; currentStage, isFinished and needed judge by the same state.
 */
#include "BedroomPlayer.h"

#include <gtest/gtest.h>

#include "engine/FileNames.h"
#include "rooms/BedroomLayout.h"
#include "rooms/LitterBin.h"

using namespace BedroomLayout;

namespace {

// Counted in steps of ten, so one stain gets at most 300 calls of zigzag.
constexpr int kMaxRubMoves = 3000;
constexpr int kMaxTries = 3;

std::string numbered(const char* format, int number) { return engine::numberedFile(format, number); }
std::string toolFile(int tool) { return numbered(kToolFormat, tool); }
std::string litterFile(int item) { return numbered(kLitterFormat, item); }
std::string puddleFile(int puddle) { return numbered(kPuddleFormat, puddle); }
std::string windowFile(int item) { return numbered(kWindowDirtFormat, item); }

}  // namespace

bool BedroomPlayer::isBinned(int item) { return RoomPlayer::isBinned(litterFile(item)); }

bool BedroomPlayer::allBinned() { return RoomPlayer::allBinned(kLitterFormat, kLitterCount); }

// Of overlapping items the lower number wins the touch.
DriverHands::Point BedroomPlayer::grip(int item) {
  // For item 3 these are items 1 and 2; for item 1 the list is empty.
  std::vector<std::string> earlier;
  for (int other = 1; other < item; ++other) earlier.push_back(litterFile(other));
  return uncoveredGrip(litterFile(item), earlier);
}

void BedroomPlayer::binLitter(int item) {
  waitForInput();
  // A glide home or a bounce ends first.
  run("wait 0.5");
  // Read after the wait, so that the point belongs to where the item has settled.
  const Point from = grip(item);
  run(at("down", from));
  run("wait 0.5");
  const Point bin = centre(node(LitterBin::kFile));
  slide(from, bin, 20);
  run(at("up", bin));
  run("wait 3.2");
}

// A treated item is known by its horizontal scale of zero, not by opacity as the rubbed dirt is.
bool BedroomPlayer::treated(int item) { return node(windowFile(item))["sx"] == 0; }

// The order of the loops is the order of the work: one puddle left means the mop, whatever the
// windows look like.
int BedroomPlayer::currentTool() {
  for (int puddle = 1; puddle <= kPuddleCount; ++puddle) {
    if (!isClean(puddleFile(puddle))) return kMop;
  }
  for (int item : kRubbedWindowDirt) {
    if (!isClean(windowFile(item))) return kRubber;
  }
  for (int item : kTreatedWindowDirt) {
    if (!treated(item)) return kTreater;
  }
  return 0;
}

DriverHands::Point BedroomPlayer::carryTool(int tool, const std::string& dirt) {
  waitForInput();
  // No action may run on the tool, so its position is final when the finger goes down.
  const Point grip = waitForRest(toolFile(tool), 0);
  return carry(grip, centre(node(dirt)), kProbeOffsets[tool]);
}

void BedroomPlayer::rubAway(int tool, const std::string& dirt) {
  const Point finger = carryTool(tool, dirt);
  for (int moves = 0; moves < kMaxRubMoves && !isClean(dirt); moves += 10) zigzag(finger, 10);
  EXPECT_TRUE(isClean(dirt)) << dirt << " could not be rubbed away";
  lift(finger);
}

void BedroomPlayer::treat(int item) {
  carryTool(kTreater, windowFile(item));
  run("wait 2.5");
  // The tool has moved by itself meanwhile, so the finger is lifted at its present centre and not
  // where it was carried.
  lift(centre(node(toolFile(kTreater))));
}

bool BedroomPlayer::playNextStage() {
  if (!allBinned()) {
    for (int item = 1; item <= kLitterCount; ++item) {
      // An item that fails three times does not hold up the others; allBinned below gives the
      // verdict.
      for (int tries = 0; tries < kMaxTries && !isBinned(item); ++tries) binLitter(item);
    }
    return allBinned();
  }
  const int tool = currentTool();
  if (tool == kMop) {
    for (int puddle = 1; puddle <= kPuddleCount; ++puddle) {
      if (!isClean(puddleFile(puddle))) rubAway(kMop, puddleFile(puddle));
    }
  } else if (tool == kRubber) {
    for (int item : kRubbedWindowDirt) {
      if (!isClean(windowFile(item))) rubAway(kRubber, windowFile(item));
    }
  } else if (tool == kTreater) {
    // Tool 3 treats whichever untreated item its working end meets first on the
    // way, so go round until all three are done.
    for (int round = 0; round < 3; ++round) {
      for (int item : kTreatedWindowDirt) {
        // Asked again just before each carry, since an earlier one may have treated this item
        // already.
        if (!treated(item)) treat(item);
      }
    }
  } else {
    return false;
  }
  // The finished tool leaves and the next comes in.
  run("wait 2.0");
  // Still the same tool means dirt was left; after the last tool the answer is 0, which counts as
  // ended too.
  return currentTool() != tool;
}

int BedroomPlayer::currentStage() {
  if (!allBinned()) return kLitterStage;
  const int tool = currentTool();
  return tool == 0 ? kDoneStage : tool;
}

bool BedroomPlayer::isFinished() {
  if (!allBinned() || currentTool() != 0) return false;
  const double gone = windowPoint(kToolPoints[kOffScreenSpot]).x;
  for (int tool = 1; tool <= kToolCount; ++tool) {
    // Clean dirt is not enough: a tool still on its way out has another x, and the room is not
    // finished yet.
    if (node(toolFile(tool))["x"] != gone) return false;
  }
  return true;
}

std::vector<BedroomPlayer::json> BedroomPlayer::needed() {
  const std::vector<json> litter = litterLeft(kLitterFormat, kLitterCount);
  if (!litter.empty()) return litter;
  const int tool = currentTool();
  if (tool == 0) return {};
  return unlessWaiting(node(toolFile(tool)), kToolPoints[kOffScreenSpot]);
}

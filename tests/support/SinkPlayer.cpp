#include "SinkPlayer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/FileNames.h"
#include "rooms/SinkLayout.h"

using namespace SinkLayout;

namespace {

constexpr int kMaxRubMoves = 3000;

std::string dirtFile(int item) { return engine::numberedFile(kDirtItemFormat, item); }

}  // namespace

int SinkPlayer::latherOpacity() { return node(dirtFile(kLatherItem))["opacity"]; }

DriverHands::json SinkPlayer::tool() {
  const json resting = nodes(engine::numberedFile(kToolFormat, kToolNumber));
  return resting.empty() ? node(engine::numberedFile(kToolInUseFormat, kToolNumber)) : resting[0];
}

bool SinkPlayer::isClean() {
  for (int item = 1; item <= kItemCount; ++item) {
    if (node(dirtFile(item))["opacity"] != 0) return false;
  }
  return true;
}

DriverHands::Point SinkPlayer::waitForToolAtRest() {
  for (int i = 0; i < 100; ++i) {
    const json n = tool();
    if (n["actions"] == 0 && n["x"].get<double>() > 0) return centre(n);
    run("wait 0.1");
  }
  ADD_FAILURE() << "the tool never came to rest";
  return {};
}

// Takes the tool by its middle and scrubs the basin with its head, back and forth
// across the lather, until the lather is full; one stroke more finishes it.
bool SinkPlayer::scrubTheBasin() {
  const Point grip = waitForToolAtRest();
  const Point basin = centre(node(dirtFile(kLatherItem)));
  const Point finger = carry(grip, basin, kProbeOffset);
  for (int moves = 0; moves < kMaxRubMoves && latherOpacity() < 255; moves += 10) {
    for (int i = 0; i < 10; ++i) {
      const double dx = ((moves + i) % 8 < 4) ? 60 : -60;
      run(at("move", {finger.x + dx, finger.y + ((moves + i) % 2 ? 20 : -20)}));
      run("frames 1");
    }
  }
  run(at("move", finger));
  lift(finger);
  return latherOpacity() == 255;
}

void SinkPlayer::runTheWater() {
  for (int i = 0; i < 40 && nodes(kTapOff).empty(); ++i) run("wait 0.1");
  // A tap that never answers again leaves the sink dirty: nothing to press.
  const json tap = nodes(kTapOff);
  if (!tap.empty()) run(at("tap", centre(tap[0])));
}

bool SinkPlayer::playNextStage() {
  // Water still running from an earlier tap ends first.
  run("wait 2.5");
  if (isClean()) return false;
  if (latherOpacity() < 255) return scrubTheBasin();
  // One stroke more finishes a full lather that has not finished yet.
  if (!showsTheFinish()) scrubTheBasin();
  run("wait 2.1");
  runTheWater();
  run("wait 2.5");
  return true;
}

int SinkPlayer::currentStage() {
  if (isClean()) return kDone;
  return latherOpacity() == 255 && showsTheFinish() ? kWatering : kScrubbing;
}

bool SinkPlayer::isFinished() { return isClean() && !node(kShower)["visible"].get<bool>(); }

bool SinkPlayer::showsTheFinish() {
  const json bubbles = nodes("shampoo_Bubbles.png");
  return !bubbles.empty() && (bubbles[0]["sx"] > 0 || bubbles[0]["actions"] > 0);
}

// After a finish one tap washes everything away: the tool has no work left then.
std::vector<SinkPlayer::json> SinkPlayer::needed() {
  if (latherOpacity() == 255 || isClean()) return {};
  return {tool()};
}

std::vector<std::string> SinkPlayer::pressables() { return {kTapOff, kTapOn}; }

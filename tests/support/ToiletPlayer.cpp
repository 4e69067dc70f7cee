/*
 * Plays the toilet room through driver commands, one step per call of playNextStage. No progress
 * is stored here: what to do next is read each time from the opacity, tags and pictures of the
 * room's nodes. Brushing lifts the finger itself, while the sponge round leaves it down so that
 * the same stroke can go on to the flush handle.
 */
#include "ToiletPlayer.h"

#include "engine/FileNames.h"
#include "rooms/Bubbles.h"
#include "rooms/ToilateView.h"
#include "rooms/ToiletLayout.h"

using namespace ToiletLayout;

namespace {

// Rubbing goes in rounds of ten moves, so at most 300 rounds; a layer that never fills ends the
// loop and brush() returns false.
constexpr int kMaxRubMoves = 3000;
constexpr int kBrush = 1, kSponge = 2;

std::string layerFile() { return engine::numberedFile(kDirtLayerFormat, kRubbedInLayer); }

}  // namespace

int ToiletPlayer::layerOpacity() { return node(layerFile())["opacity"]; }

bool ToiletPlayer::isSpongeLit() { return tool(kSponge)["opacity"] == 255; }

// Only the last bubble listed is looked at, and no bubbles at all counts as not sponged.
bool ToiletPlayer::allSponged() {
  const json bubbles = nodes(Bubbles::kFile);
  return !bubbles.empty() && bubbles.back()["tag"] == ToilateView::kDoneTag;
}

bool ToiletPlayer::isFlushed() { return nodes(kFlushedFile).size() == 1u; }

DriverHands::json ToiletPlayer::tool(int number) {
  const json resting = nodes(engine::numberedFile(kToolFormat, number));
  return resting.empty() ? node(engine::numberedFile(kToolInUseFormat, number)) : resting[0];
}

// Two waits of up to 5 seconds each (50 times 0.1): first for the brush to stop moving, then for
// its centre to be inside the window's width. Running out of time is not reported.
void ToiletPlayer::waitForTheTray() {
  for (int i = 0; i < 50 && tool(kBrush)["actions"] != 0; ++i) run("wait 0.1");
  for (int i = 0; i < 50 && centre(tool(kBrush)).x > window().width; ++i) run("wait 0.1");
}

bool ToiletPlayer::brush() {
  waitForTheTray();
  const Point finger = carry(centre(tool(kBrush)), centre(node(layerFile())), kBrushProbeOffset);
  for (int moves = 0; moves < kMaxRubMoves && layerOpacity() < 255; moves += 10) zigzag(finger, 10, 15);
  zigzag(finger, 1, 15);
  lift(finger);
  run("wait 1.0");
  return layerOpacity() == 255 && isSpongeLit();
}

DriverHands::Point ToiletPlayer::spongeTheBubbles() {
  waitForTheTray();
  Point from = centre(tool(kSponge));
  run(at("down", from));
  // The finger is already down here, so the caller can slide on to the handle just as after a full
  // round.
  if (allSponged()) return from;
  // The sponge goes round the bubbles, where they wait unseen.
  for (const json& bubble : nodes(Bubbles::kFile)) {
    const Point where = scenePlace(bubble);
    // The sponge's working point, not the finger, has to meet the bubble: for a bubble at (300,
    // 200) and an offset of (10, -20) the finger goes to (290, 220).
    const Point finger{where.x - kSpongeProbeOffset.x, where.y - kSpongeProbeOffset.y};
    slide(from, finger, 8);
    zigzag(finger, 4, 15);
    from = finger;
  }
  run("wait 1.0");
  return from;
}

bool ToiletPlayer::spongeAndFlush() {
  const Point from = spongeTheBubbles();
  // One more stroke, ending on the flush handle: that release flushes.
  const Point onHandle = centre(node(kFlushFile));
  slide(from, onHandle, 10);
  lift(onHandle);
  return isFlushed();
}

bool ToiletPlayer::playNextStage() {
  waitForInput();
  if (isFlushed()) return false;
  if (!isSpongeLit()) return brush();
  // This one call covers both sponging and flushing; the tap below is reached only when the
  // bubbles are done but the flush is not.
  if (!allSponged()) return spongeAndFlush();
  // Sponged already: a tap on the handle flushes.
  tapOn(kFlushFile);
  run("frames 1");
  return isFlushed();
}

int ToiletPlayer::currentStage() {
  if (!isSpongeLit()) return kBrushing;
  if (!allSponged()) return kSponging;
  return isFlushed() ? kDone : kFlushing;
}

// Stricter than the kDone stage: the dirt layer must also have shrunk to zero width.
bool ToiletPlayer::isFinished() { return isFlushed() && node(layerFile())["sx"] == 0; }

std::vector<ToiletPlayer::json> ToiletPlayer::needed() {
  if (isFlushed()) return {};
  // The tray slides in from the right at the start; until then its tools wait there.
  const json current = tool(isSpongeLit() ? kSponge : kBrush);
  if (tool(kBrush)["actions"] != 0) return {};
  return {current};
}

std::vector<std::string> ToiletPlayer::pressables() { return {kFlushFile}; }

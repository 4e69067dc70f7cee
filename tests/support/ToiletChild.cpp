#include "ToiletChild.h"

#include "rooms/Bubbles.h"
#include "rooms/ToiletLayout.h"

using namespace ToiletLayout;

namespace {

constexpr int kMaxRubMoves = 3000;

}  // namespace

DriverHands::Point ToiletChild::carry(engine::Vec2 probeOffset, Point from, Point target) {
  const Point finger{target.x - probeOffset.x, target.y - probeOffset.y};
  run(at("down", from));
  slide(from, finger, 20);
  return finger;
}

void ToiletChild::zigzag(Point finger, int moves) {
  for (int i = 0; i < moves; ++i) {
    run(at("move", {finger.x + ((i % 4 < 2) ? 15 : -15), finger.y + ((i % 8 < 4) ? 8 : -8)}));
    run("frames 1");
  }
}

bool ToiletChild::brush() {
  // The tray slides in; the brush is taken where it rests.
  run("wait 2.0");
  const Point brush = centre(node("TV_mainTool_1.png"));
  const Point finger = carry(kBrushProbeOffset, brush, centre(node("TV_Durt_2.png")));
  for (int moves = 0; moves < kMaxRubMoves && layerOpacity() < 255; moves += 10) zigzag(finger, 10);
  zigzag(finger, 1);
  run(at("up", finger));
  run("wait 1.0");
  return layerOpacity() == 255 && node("TV_mainTool_2.png")["opacity"] == 255;
}

bool ToiletChild::spongeAndFlush() {
  // The sponge goes round the bubbles, where they wait unseen.
  Point from = centre(node("TV_mainTool_2.png"));
  run(at("down", from));
  for (const json& bubble : nodes(Bubbles::kFile)) {
    const Point place = scenePlace(bubble);
    const Point finger{place.x - kSpongeProbeOffset.x, place.y - kSpongeProbeOffset.y};
    slide(from, finger, 8);
    zigzag(finger, 4);
    from = finger;
  }
  run("wait 1.0");
  // One more stroke, ending on the flush handle: that release flushes.
  const Point onHandle = centre(node(kFlushFile));
  slide(from, onHandle, 10);
  run(at("up", onHandle));
  run("frames 1");
  return nodes(kFlushedFile).size() == 1u;
}

// The bathroom with the real asset pack, through the driver: from the launch to
// level selection, then every tool dragged from where it rests, its working end
// rubbed over its stains with a zig-zag finger, until the room is clean. Then
// again with each tool's picture missing: only where the picture is drawn and
// where the finger grips it depends on it, so the room is still finished, and the
// warning names the file.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BrokenPack.h"
#include "DriverPlay.h"
#include "engine/Warnings.h"
#include "rooms/BathroomLayout.h"

namespace {

// Where each tool's working area sits beside the finger (the room's probe offsets).
const engine::Vec2 kProbeOffsets[] = {{},
                                      BathroomLayout::kBrushProbeOffset,
                                      BathroomLayout::kMopProbeOffset,
                                      BathroomLayout::kSprayProbeOffset,
                                      BathroomLayout::kTowelProbeOffset};
constexpr int kMaxRubMoves = 3000;

class BathroomRealPackTest : public DriverPlay {
 protected:
  static std::string toolFile(int tool) { return "BC_MainTool_" + std::to_string(tool) + ".png"; }
  static std::string stainFile(int item) { return "BC_Dust_" + std::to_string(item) + ".png"; }
  int opacity(int item) { return node(stainFile(item))["opacity"]; }

  // The tool stands still where it rests: only its pulse runs.
  Point waitForToolAtRest(int tool) {
    for (int i = 0; i < 100; ++i) {
      const json n = node(toolFile(tool));
      if (n["actions"] == 1 && n["x"].get<double>() > 0) return centre(n);
      run("wait 0.1");
    }
    ADD_FAILURE() << "tool " << tool << " never came to rest: " << node(toolFile(tool)).dump();
    return {};
  }

  // Picks the tool where it rests and carries its working end onto the stain.
  Point carry(int tool, int item) {
    const Point grip = waitForToolAtRest(tool);
    const Point stain = centre(node(stainFile(item)));
    const Point finger{stain.x - kProbeOffsets[tool].x, stain.y - kProbeOffsets[tool].y};
    run(at("down", grip));
    slide(grip, finger, 20);
    return finger;
  }
  // Picks the tool where it rests and carries it so that its picture's middle lies
  // on the stain: what a child does where the working end alone does not clean.
  Point carryBody(int tool, int item) {
    const Point grip = waitForToolAtRest(tool);
    const json rest = node(toolFile(tool));
    const Point middle = centre(rest), anchor = place(rest);
    const Point stain = centre(node(stainFile(item)));
    const Point finger{stain.x - (middle.x - anchor.x), stain.y - (middle.y - anchor.y)};
    run(at("down", grip));
    slide(grip, finger, 20);
    return finger;
  }
  // Zig-zags 20 units either side of `finger` while the stain fades; whether it is gone.
  bool rubAway(int item, Point finger) {
    int idle = 0;
    for (int moves = 0, before = opacity(item); moves < kMaxRubMoves && before > 0 && idle < 10; moves += 10) {
      for (int i = 0; i < 10; ++i) {
        const double dx = ((moves + i) % 4 < 2) ? 20 : -20;
        run(at("move", {finger.x + dx, finger.y}));
        run("frames 1");
      }
      const int now = opacity(item);
      idle = now == before ? idle + 1 : 0;
      before = now;
    }
    return opacity(item) == 0;
  }
  // Lifts the finger; the stroke before finishes the tool if the rub has not already.
  void lift(Point finger) {
    run(at("move", finger));
    run(at("up", finger));
    run("frames 1");
  }
  void rubTool(int tool, const std::vector<int>& items) {
    for (int item : items) {
      const Point finger = carry(tool, item);
      const bool clean = rubAway(item, finger);
      lift(finger);
      if (clean) continue;
      const Point body = carryBody(tool, item);
      EXPECT_TRUE(rubAway(item, body)) << "stain " << item << " could not be rubbed away";
      lift(body);
    }
  }
  // The ring over the stain carries the done tag once the bottle has sprayed it.
  bool sprayed(int item) {
    const Point stain = place(node(stainFile(item)));
    const json rings = run("find Round_Indication.png")["nodes"];
    for (const json& ring : rings) {
      const Point p = place(ring);
      if (std::abs(p.x - stain.x) < 0.5 && std::abs(p.y - stain.y) < 0.5) return ring["tag"] == 10;
    }
    return false;
  }
  // Carries the bottle to the stain; it flies there by itself under the lock.
  void spray(int item) {
    carry(3, item);
    run("wait 4.0");
    run(at("up", place(node(toolFile(3)))));
    run("frames 1");
  }

  void playFromLaunch() {
    launchToLevelSelection();
    chooseRoom(4, "BathRoomViewCleanning");
    run("audio");

    rubTool(1, {4});
    rubTool(2, {3, 5});
    // The bottle sprays whichever unsprayed stain its nozzle meets first on the
    // way, so go round until all four are done.
    for (int round = 0; round < 3; ++round) {
      for (int item : {1, 2, 6, 7}) {
        if (!sprayed(item)) spray(item);
      }
    }
    for (int item : {1, 2, 6, 7}) ASSERT_TRUE(sprayed(item)) << "stain " << item;
    // Picked once more, the bottle finishes on its first stroke.
    const Point rest = waitForToolAtRest(3);
    run(at("down", rest));
    slide(rest, {rest.x + 30, rest.y}, 3);
    run(at("up", {rest.x + 30, rest.y}));
    rubTool(4, {1, 2, 6, 7});
    run("wait 3.0");
  }

  void expectFinished() {
    for (int item = 1; item <= 7; ++item) EXPECT_EQ(opacity(item), 0) << "stain " << item;
    for (int tool = 1; tool <= 4; ++tool) {
      const json n = node(toolFile(tool));
      EXPECT_EQ(n["x"], -500) << "tool " << tool << " has left";
    }
    int completions = 0;
    const json events = run("audio")["events"];
    for (const json& event : events) completions += event.value("file", "") == "completion.mp3";
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(run("find color_star_particle.plist")["nodes"].size(), 4u);
    EXPECT_EQ(scene(), "BathRoomViewCleanning");
  }
};

TEST_F(BathroomRealPackTest, AChildCleansTheBathroomFromLevelSelection) {
  playFromLaunch();
  expectFinished();
}

class BathroomMissingToolTest : public BathroomRealPackTest, public ::testing::WithParamInterface<int> {};

TEST_P(BathroomMissingToolTest, TheRoomIsStillFinishedAndTheMissingPictureIsNamed) {
  const std::string file = toolFile(GetParam());
  BrokenPack pack;
  pack.damage(file, BrokenPack::Damage::Missing);
  engine::Warnings::reset();
  useAssets(pack.folder());
  playFromLaunch();
  expectFinished();
  int naming = 0;
  for (const std::string& warning : engine::Warnings::issued()) {
    naming += warning.find('"' + file + '"') != std::string::npos;
  }
  EXPECT_EQ(naming, 1) << "one warning names " << file;
}

INSTANTIATE_TEST_SUITE_P(EachTool, BathroomMissingToolTest, ::testing::Range(1, 5));

}  // namespace

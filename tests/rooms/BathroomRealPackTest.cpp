// The bathroom with the real asset pack, through the driver: from the launch to
// level selection, then every tool dragged from where it rests, its working end
// rubbed over its stains with a zig-zag finger, until the room is clean. Then
// again with each tool's picture missing: only where the picture is drawn and
// where the finger grips it depends on it, so the room is still finished, and the
// warning names the file.
#include <gtest/gtest.h>

#include <string>

#include "BathroomPlayer.h"
#include "BrokenPack.h"
#include "DriverPlay.h"
#include "engine/Warnings.h"

namespace {

class BathroomRealPackTest : public DriverPlay {
 protected:
  static std::string toolFile(int tool) { return "BC_MainTool_" + std::to_string(tool) + ".png"; }

  void playFromLaunch() {
    launchToLevelSelection();
    chooseRoom(4, "BathRoomViewCleanning");
    run("audio");
    ASSERT_TRUE(child_.cleanTheBathroom());
  }

  void expectFinished() {
    for (int item = 1; item <= 7; ++item) EXPECT_EQ(child_.opacity(item), 0) << "stain " << item;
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

  BathroomPlayer child_{runner()};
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

// Screens and shared pieces whose picture sizes decide where things go:
// the settings panel's fly-out, the menu buttons, the dust bin, the probe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PackGeometry.h"
#include "RoomChecks.h"

namespace {

using namespace room_checks;

TEST(SettingsPanelGeometry, FlownOutButtonsStayOnScreenAndApart) {
  const Point button{65, 705};
  const double w = PackGeometry::size("SettingItem1.png").x;
  const Box item1 = PackGeometry::spriteBox("SettingItem1.png", button);
  const Box item2 = PackGeometry::spriteBox("SettingItem2.png", {button.x + 1.15 * w, button.y});
  const Box item3 = PackGeometry::spriteBox("SettingItem3.png", {button.x + 2.3 * w, button.y});
  for (const Box& b : {item1, item2, item3}) {
    EXPECT_TRUE(kScreen.contains(b.x0, b.y0) && kScreen.contains(b.x1, b.y1)) << b.x0 << "," << b.y0;
  }
  // the first item containing a tap wins: each must keep a spot of its own
  EXPECT_TRUE(pickableFirstHand(1, {item1, item2, item3}, false));
  EXPECT_TRUE(pickableFirstHand(2, {item1, item2, item3}, false));
  expectFingerSized("settings button", item1);
}

TEST(SettingsPanelGeometry, ImageChangesKeepTheButtonSize) {
  const Point s1 = PackGeometry::size("SettingItem1.png");
  for (const char* other : {"SettingItem2.png", "SettingItem3.png", "SettingItem4.png"}) {
    EXPECT_EQ(s1.x, PackGeometry::size(other).x) << other;
    EXPECT_EQ(s1.y, PackGeometry::size(other).y) << other;
  }
}

TEST(MainScreenGeometry, ButtonsAreOnScreenAndApart) {
  const Box title = PackGeometry::spriteBox("Ms_Title.png", {534, 591});
  const Box play = PackGeometry::spriteBox("tbn_Play.png", {524, 324});
  const Box sound = PackGeometry::spriteBox("btn_Sound_On.png", {524, 143});
  for (const Box& b : {title, play, sound}) EXPECT_TRUE(kScreen.contains(b.x0, b.y0) && kScreen.contains(b.x1, b.y1));
  EXPECT_FALSE(play.intersects(sound));
  // the title jumps 23 units high; it must not cover the play button then either
  EXPECT_FALSE(title.intersects(play.shifted(0, -23)));
  EXPECT_EQ(PackGeometry::size("btn_Sound_On.png").x, PackGeometry::size("btn_Sound_Off.png").x);
  expectFingerSized("play", play);
  expectFingerSized("sound", sound);
}

TEST(LevelScreenGeometry, ArrowsAndHomeAreOnScreenAndLeaveTheThumbnailAreaFree) {
  for (int inset : {0, 44}) {
    const Box next = PackGeometry::spriteBox("ls_next.png", {869.0 + inset, 391});
    const Box prev = PackGeometry::spriteBox("ls_prev.png", {131.0 - inset, 386});
    const Box home = PackGeometry::spriteBox("common_home.png", {65, 700});
    for (const Box& b : {next, prev, home}) {
      EXPECT_TRUE(kScreen.contains(b.x0, b.y0) && kScreen.contains(b.x1, b.y1)) << inset;
      expectFingerSized("level button", b);
    }
    // a tap 180 right of the thumbnail centre chooses the room: the next arrow, tested first, must not take it
    EXPECT_FALSE(next.contains(512 + 180, 384));
  }
  const Point thumb = PackGeometry::size("ls_level_1.png");
  for (int i = 2; i <= 6; ++i) EXPECT_EQ(thumb.x, PackGeometry::size("ls_level_" + std::to_string(i) + ".png").x);
}

TEST(LoadingScreenGeometry, DotsFollowTheWordOnScreen) {
  for (int i = 1; i <= 3; ++i) {
    const Box dot = PackGeometry::spriteBox("Dot.png", {570.0 + 35 * i, 181});
    EXPECT_TRUE(kScreen.contains(dot.x0, dot.y0) && kScreen.contains(dot.x1, dot.y1));
    EXPECT_LT(dot.width(), 35) << "dots would overlap";
  }
}

TEST(SharedPiecesGeometry, DustBinMouthIsWhereLitterDrops) {
  const Box bin = PackGeometry::spriteBox("KV_Dustbin.png", {895, 199});
  EXPECT_NEAR(bin.y1, 271, 8) << "the bin's top edge should lie near the drop point";
  EXPECT_TRUE(bin.contains(886, 260)) << "the hop ends inside the bin";
  EXPECT_LE(bin.x1, 1024);
  EXPECT_GE(PackGeometry::spriteBox("KV_Dustbin.png", {1500, 199}).x0, 1024) << "the waiting bin shows";
}

TEST(SharedPiecesGeometry, ProbeIsInvisibleAndHandSized) {
  const Point s = PackGeometry::size("CommonDummy.png");
  EXPECT_GE(s.x, 60);
  EXPECT_LE(s.x, 100);
  EXPECT_EQ(s.x, s.y);
  const Box all{0, 0, s.x, s.y};
  EXPECT_EQ(PackGeometry::opaqueShare("CommonDummy.png", all), 0.0);
  double strongest = 0;
  for (int y = 0; y < int(s.y); ++y) {
    for (int x = 0; x < int(s.x); ++x) strongest = std::max(strongest, PackGeometry::alphaAt("CommonDummy.png", x, y));
  }
  EXPECT_EQ(strongest, 0.0);
}

}  // namespace

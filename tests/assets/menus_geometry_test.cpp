// Screens and shared pieces whose picture sizes decide where things go:
// the settings panel's fly-out, the menu buttons, the dust bin, the probe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PackGeometry.h"
#include "RoomChecks.h"
#include "menus/MenusLayout.h"
#include "rooms/LitterBin.h"
#include "rooms/Probe.h"
#include "shell/DesignGrid.h"
#include "shell/GameApplication.h"
#include "shell/GameState.h"

namespace {

using namespace room_checks;
using namespace MenusLayout;

std::string settingsItem(int i) { return PackGeometry::numbered(Settings::kItemFormat, i); }

TEST(SettingsPanelGeometry, FlownOutButtonsStayOnScreenAndApart) {
  const Point button = point(Settings::kButtonPoint);
  // Both spacings count in widths of the first item's picture, so a picture of another width moves
  // items 2 and 3 as well. With a width of 80, a spacing of 1.5 would put an item 120 to the right
  // of the button.
  const double w = PackGeometry::size(settingsItem(1)).x;
  const Box item1 = PackGeometry::spriteBox(settingsItem(1), button);
  const Box item2 = PackGeometry::spriteBox(settingsItem(2), {button.x + Settings::kLeaveSpacing * w, button.y});
  const Box item3 = PackGeometry::spriteBox(settingsItem(3), {button.x + Settings::kSoundSpacing * w, button.y});
  for (const Box& b : {item1, item2, item3}) {
    // Two opposite corners are enough: the boxes and the screen are upright rectangles, so the
    // other two corners then lie inside as well.
    EXPECT_TRUE(kScreen.contains(b.x0, b.y0) && kScreen.contains(b.x1, b.y1)) << b.x0 << "," << b.y0;
  }
  // the first item containing a tap wins: each must keep a spot of its own
  EXPECT_TRUE(pickableFirstHand(1, {item1, item2, item3}, false));
  EXPECT_TRUE(pickableFirstHand(2, {item1, item2, item3}, false));
  expectFingerSized("settings button", item1);
}

TEST(SettingsPanelGeometry, ImageChangesKeepTheButtonSize) {
  const Point s1 = PackGeometry::size(settingsItem(1));
  // The fly-out is spaced by the first item's width, and its boxes hold for the other pictures
  // only while the sizes agree. The muted image is made a std::string because a braced list in a
  // range-for needs one element type.
  for (const std::string& other : {settingsItem(2), settingsItem(3), std::string(Settings::kMutedImage)}) {
    EXPECT_EQ(s1.x, PackGeometry::size(other).x) << other;
    EXPECT_EQ(s1.y, PackGeometry::size(other).y) << other;
  }
}

TEST(MainScreenGeometry, ButtonsAreOnScreenAndApart) {
  const Box title = PackGeometry::spriteBox(Title::kTitle, point(Title::kTitlePoint));
  const Box play = PackGeometry::spriteBox(Title::kPlayButton, point(Title::kPlayPoint));
  const Box sound = PackGeometry::spriteBox(Title::kAudibleImage, point(Title::kSoundPoint));
  for (const Box& b : {title, play, sound}) EXPECT_TRUE(kScreen.contains(b.x0, b.y0) && kScreen.contains(b.x1, b.y1));
  EXPECT_FALSE(play.intersects(sound));
  // the title jumps; it must not cover the play button then either
  EXPECT_FALSE(title.intersects(play.shifted(0, -Title::kTitleJumpHeight)));
  // The sound button swaps between these two pictures. The box checked here is built from the
  // audible one, so its width has to hold for the muted one too.
  EXPECT_EQ(PackGeometry::size(Title::kAudibleImage).x, PackGeometry::size(Title::kMutedImage).x);
  expectFingerSized("play", play);
  expectFingerSized("sound", sound);
}

TEST(LevelScreenGeometry, ArrowsAndHomeAreOnScreenAndLeaveTheThumbnailAreaFree) {
  using namespace LevelSelection;
  // Runs the checks at the plain places and again with the phone inset. A positive inset moves the
  // next arrow right and the previous arrow left by the same amount; the home button stays put.
  for (int inset : {0, GameApplication::kPhoneInset}) {
    const Box next = PackGeometry::spriteBox(kNextArrow, {kNextPoint.x + inset, kNextPoint.y});
    const Box prev = PackGeometry::spriteBox(kPreviousArrow, {kPreviousPoint.x - inset, kPreviousPoint.y});
    const Box home = PackGeometry::spriteBox(kHomeButton, point(kHomePoint));
    for (const Box& b : {next, prev, home}) {
      EXPECT_TRUE(kScreen.contains(b.x0, b.y0) && kScreen.contains(b.x1, b.y1)) << inset;
      expectFingerSized("level button", b);
    }
    // a tap 180 right of the thumbnail centre chooses the room: the next arrow, tested first, must not take it
    EXPECT_FALSE(next.contains(kDesignCentre.x + 180, kDesignCentre.y));
  }
  // The first room's thumbnail is the reference for the rest. The loop starts one past it and
  // includes kSink, so it relies on the room numbers from kGarden to kSink being consecutive and
  // matching the picture numbers.
  const Point thumb = PackGeometry::size(PackGeometry::numbered(kThumbnailFormat, kGarden));
  for (int i = kGarden + 1; i <= kSink; ++i) {
    EXPECT_EQ(thumb.x, PackGeometry::size(PackGeometry::numbered(kThumbnailFormat, i)).x) << i;
  }
}

TEST(LoadingScreenGeometry, DotsFollowTheWordOnScreen) {
  using namespace Loading;
  for (int i = 1; i <= kDotCount; ++i) {
    // Counting from 1 puts the first dot one step right of kDotsFrom. From x 100 with a step of
    // 20, the dots would stand at 120, 140 and so on.
    const Box dot = PackGeometry::spriteBox(kDot, {kDotsFrom.x + kDotStep * i, kDotsFrom.y});
    EXPECT_TRUE(kScreen.contains(dot.x0, dot.y0) && kScreen.contains(dot.x1, dot.y1));
    // Neighbouring dots share a picture and an anchor, so their boxes lie exactly one step apart.
    // A width strictly below the step leaves a gap between them.
    EXPECT_LT(dot.width(), kDotStep) << "dots would overlap";
  }
}

TEST(SharedPiecesGeometry, DustBinMouthIsWhereLitterDrops) {
  const Box bin = PackGeometry::spriteBox(LitterBin::kFile, point(LitterBin::kInPoint));
  // y grows upwards, so y1 is the top edge. The drop point may lie up to 8 above or below it.
  EXPECT_NEAR(bin.y1, LitterBin::kMouthPoint.y, 8) << "the bin's top edge should lie near the drop point";
  EXPECT_TRUE(bin.contains(LitterBin::kLandingPoint.x, LitterBin::kLandingPoint.y)) << "the hop ends inside the bin";
  EXPECT_LE(bin.x1, kLandscapeDesignSize.width);
  // In its waiting place the bin's left edge must be at or past the right screen edge, so that no
  // part of it is in view.
  EXPECT_GE(PackGeometry::spriteBox(LitterBin::kFile, point(LitterBin::kOutPoint)).x0, kLandscapeDesignSize.width)
      << "the waiting bin shows";
}

TEST(SharedPiecesGeometry, ProbeIsInvisibleAndHandSized) {
  const Point s = PackGeometry::size(Probe::kFile);
  // The probe has to be square, with a side from 60 to 100.
  EXPECT_GE(s.x, 60);
  EXPECT_LE(s.x, 100);
  EXPECT_EQ(s.x, s.y);
  const Box all{0, 0, s.x, s.y};
  EXPECT_EQ(PackGeometry::opaqueShare(Probe::kFile, all), 0.0);
  double strongest = 0;
  // Reads the alpha of every pixel and keeps the highest, so a single faint pixel anywhere in the
  // picture is enough to fail the test.
  for (int y = 0; y < int(s.y); ++y) {
    for (int x = 0; x < int(s.x); ++x) strongest = std::max(strongest, PackGeometry::alphaAt(Probe::kFile, x, y));
  }
  EXPECT_EQ(strongest, 0.0);
}

}  // namespace

// A thousand scene changes through every screen and every room level selection
// opens: into each room, a tool picked up and still held as the back key leaves,
// the loading screen, level selection, the title and back. Sampled at every
// return to level selection, the game holds the same nodes each time, no looped
// sound, never more pictures than the pack has, and its heap does not grow.
//
// PELLINQUA_SOAK_CHANGES sets how many scene changes (scripts/soak.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "GameTour.h"
#include "hosts/headless/HeadlessSession.h"

namespace {

// The sanitized build steps the rooms ten times slower: it makes a quarter of
// the changes in the test command, and scripts/soak.sh as many as asked.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kDefaultChanges = 250;
#else
constexpr std::size_t kDefaultChanges = 1000;
#endif
// The heap at level selection may differ by what the allocator and containers
// keep in reserve (under 2 KiB seen), never by steady growth: a leak of 64 bytes
// a visit to a room passes this over a thousand scene changes.
constexpr std::size_t kHeapSlackBytes = 8 * 1024;

std::size_t changesWanted() {
  const char* text = std::getenv("PELLINQUA_SOAK_CHANGES");
  return text ? std::stoul(text) : kDefaultChanges;
}

class SoakTest : public ::testing::Test {
 protected:
  HeadlessSession session_{HeadlessSession::Options{}};
  GameTour tour_{session_};
};

TEST_F(SoakTest, AThousandSceneChangesLeaveNothingBehind) {
  tour_.launchToLevelSelection();
  const std::vector<GameTour::Room> rooms = tour_.rooms();
  ASSERT_FALSE(rooms.empty()) << "level selection opens no room";
  const std::size_t wanted = changesWanted();
  // Room for every sample from the start: this test's own growth would count too.
  std::vector<GameTour::Footprint> samples;
  samples.reserve(wanted);
  // Every screen has been shown once: caches are full from here on.
  const GameTour::Footprint baseline = tour_.footprint();
  std::size_t elsewhere = 0;
  for (int visit = 0; tour_.sceneChanges() < wanted; ++visit) {
    ASSERT_TRUE(tour_.visitEverything(visit,
                                      [&] {
                                        elsewhere += GameTour::shownScreen() != GameTour::kLevelSelection;
                                        samples.push_back(tour_.footprint());
                                      }))
        << "a room did not open on visit " << visit;
  }
  EXPECT_EQ(elsewhere, 0u) << "level selection not reached";
  ASSERT_GE(tour_.sceneChanges(), wanted);

  for (std::size_t i = 0; i < samples.size(); ++i) {
    const GameTour::Footprint& s = samples[i];
    ASSERT_EQ(s.nodes, baseline.nodes) << "sample " << i;
    // Pictures are kept for the run: a state reached for the first time may add
    // some, but never more than the pack has.
    ASSERT_LE(s.textures, GameTour::picturesInPack()) << "sample " << i;
    ASSERT_EQ(s.loopedEffects, 0u) << "sample " << i;
  }
  // The same state, reached again and again, holds the same memory, once the
  // last picture met for the first time has been decoded.
  std::size_t settled = 0;
  while (samples[settled].textures != samples.back().textures) ++settled;
  std::size_t mostHeap = 0;
  for (std::size_t i = settled; i < samples.size(); ++i) mostHeap = std::max(mostHeap, samples[i].heapBytes);
  EXPECT_LE(mostHeap, samples[settled].heapBytes + kHeapSlackBytes)
      << "the heap grew from " << samples[settled].heapBytes << " after sample " << settled << " of " << samples.size();
}

}  // namespace

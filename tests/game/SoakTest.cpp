// A thousand scene changes through every screen and every room level selection
// opens: into each room, a tool picked up and still held as the back key leaves,
// the loading screen, level selection, the title and back. Sampled at every
// return to level selection, the game holds the same nodes, pictures and looped
// sounds each time, and its heap does not grow.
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

constexpr std::size_t kDefaultChanges = 1000;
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

  std::size_t mostHeap = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const GameTour::Footprint& s = samples[i];
    ASSERT_EQ(s.nodes, baseline.nodes) << "sample " << i;
    ASSERT_EQ(s.textures, baseline.textures) << "sample " << i;
    ASSERT_EQ(s.loopedEffects, 0u) << "sample " << i;
    mostHeap = std::max(mostHeap, s.heapBytes);
  }
  // The same state, reached again and again, holds the same memory.
  EXPECT_LE(mostHeap, baseline.heapBytes + kHeapSlackBytes) << "the heap grew from " << baseline.heapBytes;
  EXPECT_LE(samples.back().heapBytes, samples.front().heapBytes + kHeapSlackBytes);
}

}  // namespace

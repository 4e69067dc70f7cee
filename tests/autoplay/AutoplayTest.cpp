// The whole game played by the autoplay with the real asset pack: every room
// level selection shows is opened, cleaned to its end and left again. Room by
// room, a child who knows no room and reads everything from the scene must
// leave it looking as the room's own child does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "Autoplay.h"
#include "RoomStrategies.h"
#include "menus/Level_screen.h"

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

void expectPlayed(const Autoplay::RoomVisit& visit) {
  EXPECT_FALSE(visit.roomClass.empty()) << "page " << visit.page << " opens no room";
  EXPECT_TRUE(visit.finished) << visit.roomClass;
  EXPECT_GT(visit.touches, 0) << visit.roomClass;
}

// PELLINQUA_AUTOPLAY_BY_LOOKING plays it by looking in every room (the demo films that).
// PELLINQUA_AUTOPLAY_PAGE=N plays level selection's page N alone, from the launch
// (the browser page's test replays each room's record on a page of its own).
TEST(AutoplayTest, TheWholeGameIsPlayedFromTheLaunchThroughEveryRoomLevelSelectionShows) {
  const bool byLooking = !environment("PELLINQUA_AUTOPLAY_BY_LOOKING").empty();
  Autoplay bot(byLooking ? RoomStrategies::byLooking : RoomStrategies::byRoom,
               environment("PELLINQUA_AUTOPLAY_TRANSCRIPT"));
  const std::string page = environment("PELLINQUA_AUTOPLAY_PAGE");
  const std::vector<Autoplay::RoomVisit> visits =
      page.empty() ? bot.playTheWholeGame() : std::vector<Autoplay::RoomVisit>{bot.playPage(std::stoi(page))};
  const std::string table = Autoplay::table(visits);
  std::cout << (byLooking ? "By looking at the scene:\n\n" : "With each room's own child:\n\n") << table;
  if (const std::string report = environment("PELLINQUA_AUTOPLAY_REPORT"); !report.empty()) {
    std::ofstream(report) << table;
  }
  ASSERT_FALSE(visits.empty());
  for (const Autoplay::RoomVisit& visit : visits) expectPlayed(visit);
}

class AutoplayByLookingTest : public ::testing::TestWithParam<int> {};

TEST_P(AutoplayByLookingTest, AChildWhoKnowsNoRoomLeavesItAsTheRoomsOwnChildDoes) {
  const Autoplay::RoomVisit looking = Autoplay(RoomStrategies::byLooking).playPage(GetParam());
  const Autoplay::RoomVisit byRoom = Autoplay(RoomStrategies::byRoom).playPage(GetParam());
  std::cout << Autoplay::table({looking, byRoom});
  expectPlayed(looking);
  EXPECT_EQ(looking.roomClass, byRoom.roomClass);
  EXPECT_EQ(looking.endState, byRoom.endState) << looking.roomClass << " ends differently";
}

INSTANTIATE_TEST_SUITE_P(EveryPage, AutoplayByLookingTest,
                         ::testing::Range(Level_screen::kFirstRoom, Level_screen::kLastRoom + 1));

}  // namespace

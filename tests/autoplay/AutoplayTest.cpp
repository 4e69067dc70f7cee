// The whole game played by the autoplay with the real asset pack: every room
// level selection shows is opened, cleaned to its end and left again, once by a
// child who knows no room and reads everything from the scene, once by each
// room's own child; both must leave every room looking the same.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>

#include "Autoplay.h"
#include "RoomStrategies.h"

namespace {

using Visits = std::vector<Autoplay::RoomVisit>;

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

Visits play(Autoplay::Cleaner cleaner, const std::string& transcript) {
  Autoplay bot(std::move(cleaner), transcript);
  const Visits visits = bot.playTheWholeGame();
  EXPECT_FALSE(visits.empty());
  for (const Autoplay::RoomVisit& visit : visits) {
    EXPECT_FALSE(visit.roomClass.empty()) << "page " << visit.page << " opens no room";
    EXPECT_TRUE(visit.finished) << visit.roomClass;
    EXPECT_GT(visit.touches, 0) << visit.roomClass;
  }
  return visits;
}

TEST(AutoplayTest, AChildWhoKnowsNoRoomFinishesEveryRoomAsTheRoomsOwnChildrenDo) {
  const Visits looking = play(RoomStrategies::byLooking, environment("PELLINQUA_AUTOPLAY_TRANSCRIPT"));
  const Visits byRoom = play(RoomStrategies::byRoom, "");
  const std::string table = "By looking at the scene:\n\n" + Autoplay::table(looking) +
                            "\nWith each room's own child:\n\n" + Autoplay::table(byRoom);
  std::cout << table;
  if (const std::string report = environment("PELLINQUA_AUTOPLAY_REPORT"); !report.empty()) {
    std::ofstream(report) << table;
  }
  ASSERT_EQ(looking.size(), byRoom.size());
  for (std::size_t i = 0; i < looking.size(); ++i) {
    EXPECT_EQ(looking[i].roomClass, byRoom[i].roomClass);
    EXPECT_EQ(looking[i].endState, byRoom[i].endState) << looking[i].roomClass << " ends differently";
  }
}

}  // namespace

// The whole game played by the autoplay with the real asset pack: every room
// level selection shows is opened, cleaned to its end and left again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "Autoplay.h"

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

TEST(AutoplayTest, EveryRoomLevelSelectionShowsIsOpenedCleanedAndLeft) {
  Autoplay bot(environment("PELLINQUA_AUTOPLAY_TRANSCRIPT"));
  const std::vector<Autoplay::RoomVisit> visits = bot.playTheWholeGame();
  const std::string table = Autoplay::table(visits);
  std::cout << table;
  if (const std::string report = environment("PELLINQUA_AUTOPLAY_REPORT"); !report.empty()) {
    std::ofstream(report) << table;
  }
  ASSERT_FALSE(visits.empty());
  for (const Autoplay::RoomVisit& visit : visits) {
    EXPECT_FALSE(visit.roomClass.empty()) << "page " << visit.page << " opens no room";
    EXPECT_TRUE(visit.finished) << visit.roomClass;
    EXPECT_GT(visit.touches, 0) << visit.roomClass;
  }
}

}  // namespace

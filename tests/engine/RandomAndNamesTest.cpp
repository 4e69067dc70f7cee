/*
 * Checks that random integers stay in range and repeat per seed, and that numbered file names are
 * filled in from a format.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/FileNames.h"
#include "engine/Random.h"

namespace {

TEST(RandomTest, StaysInTheClosedRangeReachesBothEndsAndRepeatsPerSeed) {
  engine::Random::seed(11);
  std::map<int, int> seen;
  std::vector<int> first;
  for (int i = 0; i < 600; ++i) {
    const int value = engine::Random::intInRange(1, 6);
    ASSERT_GE(value, 1);
    ASSERT_LE(value, 6);
    ++seen[value];
    first.push_back(value);
  }
  EXPECT_EQ(seen.size(), 6u);
  // 600 draws over six values average 100 each, so 50 leaves wide room, and the fixed seed keeps
  // the outcome the same on each run.
  for (const auto& [value, count] : seen) EXPECT_GT(count, 50) << value;
  engine::Random::seed(11);
  for (int expected : first) ASSERT_EQ(engine::Random::intInRange(1, 6), expected);
  EXPECT_EQ(engine::Random::intInRange(4, 4), 4);
}

TEST(FileNamesTest, FillsTheNumberIntoTheFormat) {
  EXPECT_EQ(engine::numberedFile("BC_Dust_%d.png", 7), "BC_Dust_7.png");
  EXPECT_EQ(engine::numberedFile("Rc_waterOnFloor%d.png", 12), "Rc_waterOnFloor12.png");
  // Without a placeholder the number is ignored.
  EXPECT_EQ(engine::numberedFile("plain.png", 3), "plain.png");
}

}  // namespace

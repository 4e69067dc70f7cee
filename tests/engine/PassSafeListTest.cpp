/*
 * Exercises a list that may be changed while it is being walked. Removal during a pass only marks
 * entries dead, so they are skipped at once but erased after the outermost pass or hold has ended.
 * Additions wait for the next pass and leave existing entries at their addresses. The tests record
 * what a pass visits and compare it with what the list contains afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/PassSafeList.h"

namespace {

// Clearing alive drops an entry just as a removal does; owner groups entries for removal together,
// and null means no owner.
struct Entry {
  int value;
  bool alive;
  const int* owner = nullptr;
};

using List = engine::PassSafeList<Entry>;

std::vector<int> values(const List& list) {
  std::vector<int> result;
  list.forEach([&result](const Entry& entry) { result.push_back(entry.value); });
  return result;
}

List listOf(std::initializer_list<int> items) {
  List list;
  for (const int value : items) list.add({value, true});
  return list;
}

TEST(PassSafeListTest, RemovalsDuringAPassAreSkippedAndErasedWhenItEnds) {
  List list = listOf({1, 2, 3, 4});
  std::vector<int> visited;
  list.pass([&](Entry& entry) {
    visited.push_back(entry.value);
    // Entry 3 is removed before the pass reaches it and is never visited. Entry 2 drops itself
    // during its own visit, so it is in visited but not in the final list.
    if (entry.value == 1) list.removeIf([](const Entry& e) { return e.value == 3; });
    if (entry.value == 2) entry.alive = false;  // an entry dropping itself
    EXPECT_EQ(list.size(), 4u) << "nothing is erased under the pass";
  });
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(values(list), (std::vector<int>{1, 4}));
}

TEST(PassSafeListTest, EntriesAddedDuringAPassWaitForTheNextAndNothingMoves) {
  List list = listOf({1});
  const Entry* first = nullptr;
  list.forEach([&first](const Entry& entry) { first = &entry; });
  std::vector<int> visited;
  list.pass([&](Entry& entry) {
    // Growth from 1 to 1001 entries would make a plain vector move its elements and leave the
    // entry reference dangling.
    for (int i = 0; i < 1000; ++i) list.add({100 + i, true});
    EXPECT_EQ(&entry, first);
    entry.value = 7;  // still the same entry after the list grew
    visited.push_back(entry.value);
  });
  EXPECT_EQ(visited, std::vector<int>{7});
  EXPECT_EQ(list.size(), 1001u);
  EXPECT_EQ(values(list).front(), 7);
}

TEST(PassSafeListTest, HoldsNestAndRemovalsOutsideAnyPassEraseAtOnce) {
  List list = listOf({1, 2, 3});
  std::vector<int> removed;
  {
    // A hold delays erasing just as a pass does. The inner pass ends while this one is open, so
    // the size stays 3 until the scope closes.
    const List::Hold outer(list);
    list.pass([&](Entry& entry) {
      if (entry.value == 1)
        list.removeIf([](const Entry& e) { return e.value != 3; }, [&](Entry& e) { removed.push_back(e.value); });
    });
    EXPECT_EQ(list.size(), 3u) << "the outer hold still runs";
  }
  EXPECT_EQ(removed, (std::vector<int>{1, 2}));
  EXPECT_EQ(values(list), std::vector<int>{3});
  list.removeIf([](const Entry&) { return true; });
  EXPECT_EQ(list.size(), 0u);
}

TEST(PassSafeListTest, RemovingAnOwnersEntriesLeavesEveryoneElsesAndWorksMidPass) {
  const int first = 0, second = 0;
  List list;
  // Even values go to first and odd ones to second.
  for (int i = 0; i < 6; ++i) list.add({i, true, i % 2 == 0 ? &first : &second});
  std::vector<int> removed, visited;
  list.pass([&](Entry& entry) {
    visited.push_back(entry.value);
    if (entry.value == 0) list.removeOwnedBy(&second, [&](Entry& e) { removed.push_back(e.value); });
  });
  EXPECT_EQ(removed, (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(visited, (std::vector<int>{0, 2, 4}));
  EXPECT_EQ(values(list), (std::vector<int>{0, 2, 4}));
  EXPECT_FALSE(list.hasLiveEntryOf(&second));

  // An owner that comes back gets a fresh index; removing it again finds only the new entry.
  list.add({6, true, &second});
  EXPECT_TRUE(list.hasLiveEntryOf(&second));
  removed.clear();
  list.removeOwnedBy(&second, [&](Entry& e) { removed.push_back(e.value); });
  // Removing 6 left one dead entry beside the live 0, 2 and 4; now all are dead, so the list is
  // past the half mark and empties.
  list.removeOwnedBy(&first);
  EXPECT_EQ(removed, std::vector<int>{6});
  EXPECT_EQ(list.size(), 0u) << "dead entries are erased once they are half the list";
}

}  // namespace

// Copies of one effect started in the same frame share a voice; each id stays
// the game's, and the voice ends with the last of them.
#include "engine/EffectVoices.h"

#include <gtest/gtest.h>

#include "EngineTest.h"

namespace {

using engine::EffectVoices;

class EffectVoicesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    runEmptyScene();
  }
  EffectVoices voices_;
  const EffectVoices::Sound completion_{"completion.mp3"};
  const EffectVoices::Sound water_{"pouring_water.mp3", true};
};

TEST_F(EffectVoicesTest, CopiesOfOneFrameJoinTheFirstAndOthersPlayOnTheirOwn) {
  // start() returns the id of the voice that carries the sound: the id passed in if it plays on
  // its own, or that of the first copy if it joins.
  EXPECT_EQ(voices_.start(1, completion_), 1u);
  for (unsigned id = 2; id <= 10; ++id) EXPECT_EQ(voices_.start(id, completion_), 1u) << id;
  EXPECT_EQ(voices_.start(11, water_), 11u) << "another file";
  EXPECT_EQ(voices_.start(12, {"completion.mp3", false, 1.0f, 0.5f, 1.0f}), 12u) << "other settings";
  frames(1);
  EXPECT_EQ(voices_.start(13, completion_), 13u) << "the next frame";
  // Only joining is limited to one frame; ids that already share a voice keep sharing it
  // afterwards.
  for (unsigned id = 1; id <= 10; ++id) EXPECT_EQ(voices_.voiceOf(id), 1u);
  EXPECT_EQ(voices_.voiceOf(13), 13u);
}

TEST_F(EffectVoicesTest, TheSharedVoiceEndsWithTheLastOfItsIdsWhicheverOrder) {
  for (unsigned id = 1; id <= 3; ++id) voices_.start(id, completion_);
  EXPECT_EQ(voices_.stop(1), 0u) << "two copies play on";
  EXPECT_EQ(voices_.voiceOf(1), 0u);
  EXPECT_EQ(voices_.voiceOf(2), 1u);
  // If a repeated stop counted again, stopping 1, 1 and 3 would silence the voice while 2 still
  // plays.
  EXPECT_EQ(voices_.stop(1), 0u) << "stopping it again changes nothing";
  EXPECT_EQ(voices_.stop(3), 0u);
  // The voice is still known as 1, although id 1 itself was stopped first.
  EXPECT_EQ(voices_.stop(2), 1u) << "the last: silence the voice";
}

TEST_F(EffectVoicesTest, AnIdOfItsOwnIsStoppedEveryTimeAndACopyAfterItsStopPlaysAnew) {
  EXPECT_EQ(voices_.start(1, water_), 1u);
  // An id that never shared its voice is handed back every time, unlike a stopped copy, which
  // gives 0.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(voices_.stop(1), 1u);
  EXPECT_EQ(voices_.start(2, water_), 2u) << "the first copy was stopped in this frame";
}

TEST_F(EffectVoicesTest, AForgottenVoiceTakesItsCopiesWithIt) {
  voices_.start(1, completion_);
  voices_.start(2, completion_);
  voices_.forget(1);
  EXPECT_EQ(voices_.start(3, completion_), 3u);
  // An unknown id answers with itself, whereas a stopped copy answers 0.
  EXPECT_EQ(voices_.voiceOf(2), 2u) << "no longer known: its own, on no channel";
  voices_.start(4, completion_);
  voices_.clear();
  // Same sound and same frame as 4, but after clear() there is no voice left to join.
  EXPECT_EQ(voices_.start(5, completion_), 5u);
}

}  // namespace

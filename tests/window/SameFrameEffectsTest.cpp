// Copies of one effect started in the same frame play once in the window's
// mixer, as loud as one; the game still gets an id for each and stops each.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "EngineTest.h"
#include "engine/Assets.h"
#include "engine/AudioEngine.h"
#include "hosts/desktop/SdlAudio.h"

namespace {

class SameFrameEffectsTest : public EngineTest {
 protected:
  SameFrameEffectsTest() : EngineTest("window") {}
  void SetUp() override {
    EngineTest::SetUp();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Assets::setFolder(PELLINQUA_DEFAULT_ASSETS);
    auto backend = std::make_unique<SdlAudio>();
    sdl_ = backend.get();
    engine::AudioEngine::instance().setBackend(std::move(backend));
    ASSERT_TRUE(sdl_->isOpen());
    runEmptyScene();
  }
  std::vector<unsigned> play(const char* file, int copies, bool loop = false) {
    std::vector<unsigned> ids;
    for (int i = 0; i < copies; ++i) ids.push_back(engine::AudioEngine::instance().playEffect(file, loop));
    return ids;
  }
  static int channelsPlaying() { return Mix_Playing(-1); }
  void stop(unsigned id) { engine::AudioEngine::instance().stopEffect(id); }

  SdlAudio* sdl_ = nullptr;
};

TEST_F(SameFrameEffectsTest, TenCopiesInOneFramePlayOnceWithTenIds) {
  const std::vector<unsigned> ids = play("completion.mp3", 10);
  EXPECT_EQ(channelsPlaying(), 1);
  for (unsigned id : ids) EXPECT_TRUE(sdl_->isPlaying(id)) << id;
  for (std::size_t i = 1; i < ids.size(); ++i) EXPECT_NE(ids[i], ids[i - 1]);

  // Another sound in the same frame, and the same one in the next frame, are their own.
  play("Tap_Sound.mp3", 1);
  EXPECT_EQ(channelsPlaying(), 2);
  frames(1);
  play("completion.mp3", 1);
  EXPECT_EQ(channelsPlaying(), 3);
}

TEST_F(SameFrameEffectsTest, TheSharedSoundEndsWithTheLastOfItsIds) {
  const std::vector<unsigned> ids = play("pouring_water.mp3", 3, true);
  ASSERT_EQ(channelsPlaying(), 1);
  stop(ids[0]);
  stop(ids[1]);
  EXPECT_EQ(channelsPlaying(), 1);
  EXPECT_FALSE(sdl_->isPlaying(ids[0]));
  EXPECT_TRUE(sdl_->isPlaying(ids[2]));
  stop(ids[2]);
  EXPECT_EQ(channelsPlaying(), 0);
}

TEST_F(SameFrameEffectsTest, OneIdStoppedTenTimesStopsItsSoundAndNothingElse) {
  const unsigned water = play("pouring_water.mp3", 1, true).front();
  frames(1);
  const unsigned tap = play("Tap_Sound.mp3", 1).front();
  for (int i = 0; i < 10; ++i) stop(water);
  EXPECT_FALSE(sdl_->isPlaying(water));
  EXPECT_TRUE(sdl_->isPlaying(tap));
}

TEST_F(SameFrameEffectsTest, ACopyStoppedInItsFrameLeavesTheNextCopyToPlayAnew) {
  const unsigned first = play("pouring_water.mp3", 1, true).front();
  stop(first);
  const unsigned second = play("pouring_water.mp3", 1, true).front();
  EXPECT_TRUE(sdl_->isPlaying(second));
  EXPECT_EQ(channelsPlaying(), 1);
  // Different settings are a different sound.
  engine::AudioEngine::instance().playEffect("pouring_water.mp3", true, 1.0f, 0.5f, 1.0f);
  EXPECT_EQ(channelsPlaying(), 2);
}

}  // namespace

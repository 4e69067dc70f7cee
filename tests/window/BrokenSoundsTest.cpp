// Sound files the window cannot play: one warning each in the game's own words,
// nothing of the decoder's own on standard error, and a broken track is not
// loaded again at the next play.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/Assets.h"
#include "engine/AudioEngine.h"
#include "engine/Warnings.h"
#include "hosts/desktop/SdlAudio.h"

namespace fs = std::filesystem;

namespace {

// Everything written to standard error while it lives, fd 2 itself, so that what
// libraries print with their own fprintf is caught too.
class CapturedStandardError {
 public:
  CapturedStandardError() : file_(fs::temp_directory_path() / ("pellinqua-stderr-" + std::to_string(::getpid()))) {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int out = open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, STDERR_FILENO);
    close(out);
  }
  ~CapturedStandardError() {
    restore();
    fs::remove(file_);
  }
  std::vector<std::string> lines() {
    restore();
    std::ifstream in(file_);
    std::vector<std::string> all;
    for (std::string line; std::getline(in, line);) all.push_back(line);
    return all;
  }

 private:
  void restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
  }
  fs::path file_;
  int saved_ = -1;
};

class BrokenSoundsTest : public EngineTest {
 protected:
  BrokenSoundsTest() : EngineTest("window") {}
  void SetUp() override {
    EngineTest::SetUp();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto backend = std::make_unique<SdlAudio>();
    sdl_ = backend.get();
    engine::AudioEngine::instance().setBackend(std::move(backend));
  }
  SdlAudio* sdl_ = nullptr;
};

TEST_F(BrokenSoundsTest, EachFileWarnsOnceSayingWhyAndTheDecoderStaysQuiet) {
  ASSERT_TRUE(sdl_->isOpen());
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"not_an_mp3.mp3", "sound \"not_an_mp3.mp3\" cannot be played: not an MP3"},
      {"empty.mp3", "sound \"empty.mp3\" cannot be played: the file is empty"},
      {"no_such.mp3", "sound \"no_such.mp3\" cannot be played: not found in " + engine::Assets::folder().string()},
  };
  CapturedStandardError captured;
  auto& audio = engine::AudioEngine::instance();
  for (const auto& [file, warning] : cases) {
    for (int i = 0; i < 2; ++i) {
      audio.playBackgroundMusic(file, true);
      EXPECT_NE(audio.playEffect(file), 0u);
    }
  }
  audio.playEffect("beep.wav");
  std::vector<std::string> expected;
  for (const auto& [file, warning] : cases) expected.push_back("pellinqua: warning: " + warning);
  EXPECT_EQ(captured.lines(), expected);
}

TEST_F(BrokenSoundsTest, ABrokenTrackIsNotLoadedAgain) {
  const fs::path folder = fs::temp_directory_path() / ("pellinqua-broken-track-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  fs::copy_file(fixtureFolder("window") / "not_an_mp3.mp3", folder / "track.mp3");
  engine::Assets::setFolder(folder);
  auto& audio = engine::AudioEngine::instance();
  audio.playBackgroundMusic("track.mp3", true);
  EXPECT_FALSE(Mix_PlayingMusic());
  // Mended on disk: the run has given up on it, as it does for a broken picture.
  const fs::path realMp3 = fs::path(PELLINQUA_DEFAULT_ASSETS) / "Tap_Sound.mp3";
  fs::copy_file(realMp3, folder / "track.mp3", fs::copy_options::overwrite_existing);
  audio.playBackgroundMusic("track.mp3", true);
  EXPECT_FALSE(Mix_PlayingMusic());
  fs::copy_file(realMp3, folder / "other.mp3");
  audio.playBackgroundMusic("other.mp3", true);
  EXPECT_TRUE(Mix_PlayingMusic());
  fs::remove_all(folder);
}

}  // namespace

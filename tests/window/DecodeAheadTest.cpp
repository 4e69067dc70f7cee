#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "BlankPicture.h"
#include "SceneSearch.h"
#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/DrawingOrder.h"
#include "engine/ParticleDescription.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "hosts/common/DecodeAhead.h"
#include "hosts/common/ProgressivePicture.h"
#include "hosts/desktop/HostReport.h"
#include "hosts/headless/HeadlessSession.h"
#include "hosts/render/TextureStore.h"
#include "menus/Level_screen.h"
#include "menus/MenusLayout.h"
#include "screens/ScreenTable.h"
#include "shell/GameState.h"

namespace {

using Phase = engine::EventDispatcher::TouchPhase;

TEST(ProgressivePicture, EveryPictureOfThePackDecodesPieceByPieceToTheSamePixels) {
  engine::Assets::setFolder(PELLINQUA_SOURCE_DIR "/assets");
  const std::vector<std::string> names = engine::Assets::pictureNames();
  ASSERT_GT(names.size(), 100u);
  for (const std::string& name : names) {
    const auto bytes = engine::Assets::read(name);
    ASSERT_TRUE(bytes) << name;
    ProgressivePicture picture(name, *bytes);
    std::size_t steps = 1;
    while (picture.step()) ++steps;
    EXPECT_GE(steps, bytes->size() / ProgressivePicture::kStepBytes) << name;
    const auto piecewise = picture.take();
    std::string problem;
    const auto whole = engine::Texture::decode(name, *bytes, problem);
    ASSERT_TRUE(piecewise && whole) << name;
    EXPECT_EQ(piecewise->width(), whole->width()) << name;
    EXPECT_EQ(piecewise->height(), whole->height()) << name;
    EXPECT_TRUE(piecewise->pixels() == whole->pixels()) << name;
  }
}

TEST(ProgressivePicture, ACutOrForeignFileGivesNothing) {
  engine::Assets::setFolder(PELLINQUA_SOURCE_DIR "/assets");
  auto bytes = *engine::Assets::read("Dot.png");
  const std::vector<std::vector<std::uint8_t>> cases = {
      std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2)),
      std::vector<std::uint8_t>{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'},
      {},
  };
  for (const auto& broken : cases) {
    ProgressivePicture picture("broken.png", broken);
    while (picture.step()) {
    }
    EXPECT_FALSE(picture.take()) << broken.size() << " bytes";
  }
}

// A flat picture makes many rows from few bytes: a step still stops after
// about its share of pixels, and the pixels are those of the engine's decoder.
TEST(ProgressivePicture, AFlatPictureIsCutByPixelsNotOnlyByBytes) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("pellinqua-flat-" + std::to_string(::getpid()) + ".png");
  constexpr int kSide = 2048;
  ASSERT_TRUE(writeBlankPicture(file, kSide));
  engine::Assets::setFolder(file.parent_path());
  const auto bytes = engine::Assets::read(file.filename().string());
  std::filesystem::remove(file);
  ASSERT_TRUE(bytes);
  ASSERT_LT(bytes->size(), 4 * ProgressivePicture::kStepBytes) << "a few byte slices would cover it";
  // One piece handed to the reader makes at most this many rows: deflate's 1,032 to 1.
  const std::size_t rowsPerFeed = ProgressivePicture::kFeedBytes * 1032 / (kSide / 8 + 1) + 1;
  ProgressivePicture picture("flat.png", *bytes);
  std::size_t steps = 1;
  while (picture.step()) ++steps;
  EXPECT_GE(steps, std::size_t{kSide} * kSide / (ProgressivePicture::kStepPixels + rowsPerFeed * kSide));
  std::string problem;
  const auto whole = engine::Texture::decode("flat.png", *bytes, problem);
  const auto piecewise = picture.take();
  ASSERT_TRUE(piecewise && whole) << problem;
  EXPECT_TRUE(piecewise->pixels() == whole->pixels());
}

// The menus' pictures come before the rest of the pack, a particle
// description's picture with it.
TEST(DecodeAheadOrder, TheNamesGivenFirstAreReadyBeforeAnyOtherPicture) {
  engine::TextureCache& cache = engine::TextureCache::instance();
  cache.clear();
  HeadlessSession session({});
  const auto particles = engine::ParticleDescription::load(MenusLayout::Title::kSparkle);
  ASSERT_TRUE(particles && !particles->textureFile.empty());
  std::set<std::string> first{particles->textureFile};
  for (const char* name : MenusLayout::kMetFirst) {
    if (std::string_view(name).ends_with(".png")) first.insert(name);
  }
  std::uint64_t now = 0;
  std::set<std::string> uploaded;
  DecodeAhead ahead([&](const auto& texture) { uploaded.insert(texture->name()); }, [&] { return ++now; }, 1'000'000);
  ahead.queuePack(ScreenTable::shownFirst());
  while (!ahead.done() && uploaded.size() < first.size()) ahead.workUntil(now + 2);  // one slice a call
  EXPECT_EQ(uploaded, first);
  cache.clear();
}

// A picture of the pack decoded by the engine, as a decoding worker hands it over.
std::shared_ptr<engine::Texture> decodedPicture(const std::string& name) {
  const auto bytes = engine::Assets::read(name);
  std::string problem;
  return bytes ? engine::Texture::decode(name, *bytes, problem) : nullptr;
}

// What another thread has posted, in order: pictures, then how it ended.
class PostedPictures : public DecodeAhead::Arrivals {
 public:
  using Posted = std::variant<std::shared_ptr<engine::Texture>, Next>;
  std::deque<Posted> posted;
  bool closed = false;
  int taken = 0;

  Next next(int& width, int& height) override {
    if (posted.empty()) return Next::Nothing;
    if (const auto* end = std::get_if<Next>(&posted.front())) return *end;
    const auto& texture = std::get<std::shared_ptr<engine::Texture>>(posted.front());
    width = texture->width();
    height = texture->height();
    return Next::Picture;
  }
  std::shared_ptr<engine::Texture> take() override {
    auto texture = std::get<std::shared_ptr<engine::Texture>>(posted.front());
    posted.pop_front();
    ++taken;
    return texture;
  }
  void close() override { closed = true; }
};

class DecodeAheadElsewhere : public ::testing::Test {
 protected:
  void SetUp() override { engine::TextureCache::instance().clear(); }
  void TearDown() override { engine::TextureCache::instance().clear(); }

  // One slice a call: the clock moves on at each reading.
  void work(int slices) {
    for (int i = 0; i < slices && !ahead_.done(); ++i) ahead_.workUntil(now_ + 2);
  }

  HeadlessSession session_{{}};
  std::uint64_t now_ = 0;
  std::vector<std::string> uploaded_;
  PostedPictures arrivals_;
  DecodeAhead ahead_{[this](const auto& texture) { uploaded_.push_back(texture->name()); }, [this] { return ++now_; },
                     1'000'000};
};

TEST_F(DecodeAheadElsewhere, TakesEachArrivalInASliceOfItsOwnAndDecodesNoPictureHere) {
  ahead_.takeFrom(arrivals_);
  ahead_.queuePack(ScreenTable::shownFirst());
  work(50);  // nothing has arrived: the particle descriptions are read, no picture is decoded
  EXPECT_EQ(engine::TextureCache::instance().size(), 0u);
  EXPECT_TRUE(uploaded_.empty());
  EXPECT_FALSE(ahead_.done()) << "more may arrive";

  const std::string background = MenusLayout::Title::kBackground;
  const std::string title = MenusLayout::Title::kTitle;
  arrivals_.posted = {decodedPicture(background), decodedPicture(title)};
  ahead_.workUntil(now_ + 2);
  EXPECT_EQ(uploaded_, std::vector<std::string>{background}) << "one arrival a slice";
  // One a scene has decoded meanwhile is not taken twice.
  engine::TextureCache::instance().get(title);
  arrivals_.posted.push_back(PostedPictures::Next::Finished);
  work(50);
  EXPECT_EQ(uploaded_, std::vector<std::string>{background});
  EXPECT_EQ(arrivals_.taken, 2);
  EXPECT_TRUE(ahead_.done()) << "the worker finished: nothing is left to decode here";
  EXPECT_FALSE(ahead_.takingFromElsewhere());
  EXPECT_EQ(engine::TextureCache::instance().size(), 2u);
}

TEST_F(DecodeAheadElsewhere, WhatAWorkerThatStoppedEarlyDidNotBringIsDecodedHere) {
  ahead_.takeFrom(arrivals_);
  ahead_.queuePack(ScreenTable::shownFirst());
  work(50);  // the queue's pictures are left to the worker
  const std::string background = MenusLayout::Title::kBackground;
  arrivals_.posted = {decodedPicture(background), PostedPictures::Next::Stopped};
  for (int i = 0; i < 200'000 && !ahead_.done(); ++i) ahead_.workUntil(now_ + 2);
  ASSERT_TRUE(ahead_.done());
  const auto pictures = engine::Assets::pictureNames();
  const auto isPicture = [](const std::string& name) { return name.ends_with(".png"); };
  const auto count = static_cast<std::size_t>(std::count_if(pictures.begin(), pictures.end(), isPicture));
  EXPECT_EQ(uploaded_.size(), count) << "every picture of the pack, once";
  EXPECT_EQ(std::set<std::string>(uploaded_.begin(), uploaded_.end()).size(), count);
  EXPECT_EQ(uploaded_.front(), background);
  EXPECT_EQ(engine::TextureCache::instance().decodedOnDemand(), 0u);
}

TEST_F(DecodeAheadElsewhere, AnArrivalOverTheBudgetClosesTheWorkerAndStopsDecodingAhead) {
  // The budget filled by renderer copies alone, without their memory.
  engine::TextureCache& cache = engine::TextureCache::instance();
  const int side = engine::Texture::kMaxSide;
  for (int i = 0; cache.hasRoomFor(side, side); ++i) {
    auto held = std::make_shared<engine::Texture>("held_" + std::to_string(i), side, side, std::vector<std::uint8_t>{}, false);
    held->addRendererCopy();
    ASSERT_TRUE(cache.adopt(held->name(), held));
  }
  ahead_.takeFrom(arrivals_);
  ahead_.queuePack(ScreenTable::shownFirst());
  const auto big = decodedPicture(MenusLayout::Title::kBackground);
  ASSERT_FALSE(cache.hasRoomFor(big->width(), big->height()));
  arrivals_.posted = {big, decodedPicture(MenusLayout::Title::kTitle)};
  work(50);
  EXPECT_TRUE(arrivals_.closed);
  EXPECT_TRUE(ahead_.done());
  EXPECT_TRUE(uploaded_.empty());
  EXPECT_FALSE(cache.contains(MenusLayout::Title::kBackground));
}

// A thread that does nothing else decodes a picture in one slice; one that draws, in many.
TEST(DecodeAheadPieces, AWholePictureIsDecodedInOneSliceASlicedOneOverMany) {
  for (const auto pieces : {DecodeAhead::Pieces::Whole, DecodeAhead::Pieces::Sliced}) {
    engine::TextureCache& cache = engine::TextureCache::instance();
    cache.clear();
    HeadlessSession session({});
    std::uint64_t now = 0;
    DecodeAhead ahead([](const auto&) {}, [&] { return ++now; }, 1'000'000, pieces);
    const std::array first{MenusLayout::Title::kBackground};
    ahead.queuePack(first);
    ahead.workUntil(now + 2);
    EXPECT_EQ(cache.contains(MenusLayout::Title::kBackground), pieces == DecodeAhead::Pieces::Whole);
    cache.clear();
  }
}

// A host's frame loop on a virtual clock: before each frame the decoding ahead
// gets the time a frame leaves over; then the frame runs and every picture the
// drawn scene shows must already be decoded and uploaded, so no frame pays for it.
class DecodeAheadThroughTheGame : public ::testing::Test {
 protected:
  static constexpr std::uint64_t kCountsPerSecond = 1'000'000;
  static constexpr std::uint64_t kFrame = kCountsPerSecond / 60;
  // What the window leaves over in a frame once it has drawn; each reading of the
  // clock costs a tenth of a millisecond of it.
  static constexpr std::uint64_t kSpare = kCountsPerSecond * 12 / 1000;
  static constexpr std::uint64_t kClockStep = kCountsPerSecond / 10'000;

  void SetUp() override {
    engine::TextureCache::instance().clear();
    session_ = std::make_unique<HeadlessSession>(HeadlessSession::Options{});
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_XRGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_TRUE(renderer_) << SDL_GetError();
    store_ = std::make_unique<TextureStore>(renderer_, DecodedPixels::Release);
    ahead_ = std::make_unique<DecodeAhead>([this](const auto& texture) { store_->get(texture); },
                                           [this] { return now_ += kClockStep; }, kCountsPerSecond);
    session_->launch();
    ahead_->queuePack();
  }
  void TearDown() override {
    ahead_.reset();
    store_.reset();
    session_.reset();
    engine::TextureCache::instance().clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  void frame() {
    ahead_->workUntil(frameStart_ + kSpare);
    const std::size_t decoded = engine::TextureCache::instance().decodedOnDemand();
    engine::Director::instance().frame();
    const std::string screen = HostReport::runningScreen();
    screens_.insert(screen);
    EXPECT_EQ(engine::TextureCache::instance().decodedOnDemand(), decoded)
        << "a picture decoded inside a frame of " << screen;
    if (const engine::Scene* drawn = engine::Director::instance().drawnScene()) {
      engine::DrawingOrder::walk(*drawn, [&](const engine::Node& node) { expectUploaded(node, screen); });
    }
    firstFrame_ = false;
    frameStart_ += kFrame;
    now_ = std::max(now_, frameStart_);
  }
  void expectUploaded(const engine::Node& node, const std::string& screen) {
    std::shared_ptr<engine::Texture> texture;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) texture = sprite->texture();
    if (const auto* emitter = dynamic_cast<const engine::ParticleSystem*>(&node)) texture = emitter->texture();
    if (!texture || store_->has(*texture)) return;
    // The first frame shows what the launch decoded, as the window's first draw does.
    if (firstFrame_) {
      store_->get(texture);
    } else {
      ADD_FAILURE() << texture->name() << " not uploaded when " << screen << " draws it";
    }
  }
  void seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) frame();
  }
  // Runs frames until `screen` runs, for at most `limit` seconds.
  bool reach(const std::string& screen, double limit) {
    for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
      if (HostReport::runningScreen() == screen) return true;
      frame();
    }
    return HostReport::runningScreen() == screen;
  }
  void tapSprite(const std::string& image) {
    const engine::Vec2 at = SceneSearch::sprite(image)->position();
    session_->touch(Phase::Began, at);
    session_->touch(Phase::Ended, at);
  }

  std::unique_ptr<HeadlessSession> session_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<TextureStore> store_;
  std::unique_ptr<DecodeAhead> ahead_;
  std::uint64_t now_ = 0;
  std::uint64_t frameStart_ = 0;
  bool firstFrame_ = true;
  std::set<std::string> screens_;
};

TEST_F(DecodeAheadThroughTheGame, EveryScreenAndEveryRoomThatOpensFindsItsPicturesReady) {
  ASSERT_TRUE(reach("MainScreen", 3.0));
  EXPECT_TRUE(ahead_->done()) << "the whole pack is ready before the splash ends";
  tapSprite(MenusLayout::Title::kPlayButton);
  ASSERT_TRUE(reach("Level_screen", 8.0));
  seconds(1.0);
  // Each room the room table opens, however many have been wired in.
  int roomsOpened = 0;
  for (int room = Level_screen::kFirstRoom; room <= Level_screen::kLastRoom; ++room) {
    which_level = room;
    static_cast<Level_screen*>(engine::Director::instance().runningScene()->children().front())->ReplaceScene();
    seconds(3.0);
    if (HostReport::runningScreen() == "Level_screen") continue;
    ++roomsOpened;
    session_->keyReleased(engine::EventDispatcher::kBackKey);
    ASSERT_TRUE(reach("Level_screen", 8.0)) << "no way back from room " << room;
    seconds(1.0);
  }
  EXPECT_GE(roomsOpened, 1);
  EXPECT_TRUE(screens_.contains("SplashScreen") && screens_.contains("SplashScreenForLevel"));
  for (const std::string& name : engine::Assets::pictureNames()) {
    EXPECT_FALSE(engine::TextureCache::instance().get(name)->hasPixels()) << name << " kept twice";
  }
}

// A pack larger than the budget: decoding ahead stops at the budget, and a
// picture a scene then asks for is still decoded, whether decoding ahead reached
// it or not, in place of pictures no node holds.
TEST(DecodeAheadBudget, StopsAtTheBudgetAndNeverMakesAScenesPictureFallBack) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("pellinqua-big-pack-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  constexpr int kBig = 8;  // 8 x 64 MB: twice the budget
  for (int i = 1; i <= kBig; ++i) {
    ASSERT_TRUE(writeBlankPicture(folder / ("big_" + std::to_string(i) + ".png"), engine::Texture::kMaxSide));
  }
  std::filesystem::copy_file(std::filesystem::path(PELLINQUA_DEFAULT_ASSETS) / "CommonDummy.png",
                             folder / "z_small.png");
  engine::TextureCache& cache = engine::TextureCache::instance();
  cache.clear();
  {
    HeadlessSession session({.assets = folder});
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_XRGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(renderer) << SDL_GetError();
    {
      TextureStore store(renderer, DecodedPixels::Release);
      std::uint64_t now = 0;
      DecodeAhead ahead([&store](const auto& texture) { store.get(texture); }, [&] { return ++now; }, 1'000'000);
      ahead.queuePack();
      while (!ahead.done()) ahead.workUntil(now + 1'000'000);

      EXPECT_LE(cache.bytesHeld(), engine::TextureCache::kBudgetBytes);
      EXPECT_GE(cache.size(), 1u) << "decoding ahead began";
      EXPECT_FALSE(cache.contains("big_" + std::to_string(kBig) + ".png")) << "it stopped at the budget";
      EXPECT_FALSE(cache.contains("z_small.png")) << "nothing after the budget was reached";
      EXPECT_EQ(cache.decodedOnDemand(), 0u);

      // A scene's pictures: the last big one and the small one.
      engine::Scene* scene = engine::Scene::create();
      engine::Director::instance().runWithScene(scene);
      for (const char* name : {"big_8.png", "z_small.png"}) {
        engine::Sprite* sprite = engine::Sprite::create(name);
        scene->addChild(sprite);
        EXPECT_FALSE(sprite->texture()->isPlaceholder()) << name;
      }
      EXPECT_LE(cache.bytesHeld(), engine::TextureCache::kBudgetBytes);
      session.advanceFrames(1);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  cache.clear();
  std::filesystem::remove_all(folder);
}

}  // namespace

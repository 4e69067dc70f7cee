// Every copy of a picture counts in the pictures' budget: the engine's decoded
// pixels while kept, and each renderer's copy while it lives.
#include <SDL.h>
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "hosts/render/TextureStore.h"

namespace {

class PictureBudget : public EngineTest {
 protected:
  PictureBudget() : EngineTest("render") {}
  void SetUp() override {
    EngineTest::SetUp();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_XRGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_TRUE(renderer_) << SDL_GetError();
    engine::TextureCache::instance().clear();
  }
  void TearDown() override {
    engine::TextureCache::instance().clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    EngineTest::TearDown();
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

TEST_F(PictureBudget, EachRendererCopyCountsWhileItLives) {
  engine::TextureCache& cache = engine::TextureCache::instance();
  const auto picture = cache.get("pattern_1024x768.png");
  const std::size_t bytes = 1024 * 768 * 4;
  ASSERT_EQ(picture->bytes(), bytes);
  EXPECT_EQ(picture->copies(), 1u) << "decoded, not drawn yet";
  {
    TextureStore keeping(renderer_, DecodedPixels::Keep);
    ASSERT_TRUE(keeping.get(picture));
    EXPECT_EQ(picture->copies(), 2u);
    EXPECT_EQ(cache.bytesHeld(), 2 * bytes);
    {
      TextureStore releasing(renderer_, DecodedPixels::Release);
      ASSERT_TRUE(releasing.get(picture));
      EXPECT_EQ(picture->copies(), 2u) << "the decoded pixels went, a third copy came";
      EXPECT_FALSE(picture->hasPixels());
    }
    EXPECT_EQ(picture->copies(), 1u);
  }
  EXPECT_EQ(picture->copies(), 0u);
  // A store that keeps the decoded pixels beside its copy has made the cache count
  // two copies of every picture from its decoding on.
  EXPECT_EQ(cache.bytesHeld(), 2 * bytes);
}

}  // namespace

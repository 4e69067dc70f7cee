/*
 * Draws whole scenes off-screen and compares colours and boxes with values worked out beforehand,
 * for a scene change, the launch logo, particles and the kept frame with its PNG. Two tests stop
 * short of pixels: one reads the blend modes of the draw list, the other the mapping from GL
 * factors. The last one pipes commands to the separate driver program and opens the picture that
 * it writes. Where a picture depends on time, the test advances the clock with frames before it
 * calls draw.
 */
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "RenderTest.h"
#include "engine/Director.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "hosts/common/ParticleBlend.h"
#include "hosts/common/SceneQuads.h"

namespace {

using SceneDrawing = RenderTest;

// Unlike sceneOn, this leaves the scene not yet running, so that a test can hand it to
// runWithScene or replaceScene itself.
engine::Scene* whiteScene() {
  engine::Scene* scene = engine::Scene::create();
  engine::Sprite* backdrop = engine::Sprite::create("white_8.png");
  backdrop->setAnchorPoint({0, 0});
  backdrop->setScale(1024 / 8.0f, 768 / 8.0f);
  scene->addChild(backdrop);
  return scene;
}

// Both scenes are the same plain white, so any darker level comes from the fade alone. The steps
// add up: the four pictures are taken 15, 30, 45 and 60 frames into a transition of 1.0 s.
TEST_F(SceneDrawing, FadeGoesThroughBlack) {
  engine::Director::instance().runWithScene(whiteScene());
  frames(1);
  engine::Director::instance().replaceScene(whiteScene(), 1.0);
  struct Step {
    int frames;
    int level;  // grey level expected everywhere
    int tolerance;
  };
  // 15 frames: a quarter through, half covered; 30: half-way, black; 60: over.
  for (const Step& s : {Step{15, 128, 6}, Step{15, 0, 4}, Step{15, 128, 6}, Step{15, 255, 0}}) {
    frames(s.frames);
    draw();
    // Two opposite corners and the centre show that the fade covers the whole area evenly.
    for (const engine::Vec2 p : {engine::Vec2{1, 1}, engine::Vec2{512, 384}, engine::Vec2{1022, 766}}) {
      EXPECT_TRUE(looksLike(at(p), {s.level, s.level, s.level}, s.tolerance)) << "after " << s.frames;
    }
  }
}

// The launch with a pack whose splash logo is a 200 x 100 magenta block.
class SplashDrawing : public RenderTest {
 protected:
  // The options take the window size from the member at the time of the call, so a test sets
  // window first and then restarts to get a session of that size.
  HeadlessSession::Options options() const override {
    HeadlessSession::Options o = RenderTest::options();
    o.assets = fixtureFolder("render/pack");
    o.windowSize = window;
    return o;
  }
  engine::Size window;
};

TEST_F(SplashDrawing, LogoIsCentredOnEveryWindow) {
  for (const engine::Size size :
       {engine::Size{1024, 768}, engine::Size{568, 320}, engine::Size{768, 1024}, engine::Size{1200, 1920}}) {
    window = size;
    restart();
    session().launch();
    frames(1);
    draw(OffscreenFrame::frameSize());
    const SDL_Rect logo = boxOf({255, 0, 255});
    // The design area turns with the window, and each axis then scales on its own. A 568 x 320
    // window uses 1024 x 768, so the logo is 200 * 568 / 1024 = 111 pixels wide and 100 * 320 /
    // 768 = 42 high. A 1200 x 1920 window uses 768 x 1024, which gives 312.5 by 187.5.
    const engine::Size design = size.width > size.height ? engine::Size{1024, 768} : engine::Size{768, 1024};
    EXPECT_NEAR(logo.x + logo.w / 2.0, size.width / 2, 1) << size.width << "x" << size.height;
    EXPECT_NEAR(logo.y + logo.h / 2.0, size.height / 2, 1);
    EXPECT_NEAR(logo.w, 200 * size.width / design.width, 1);
    EXPECT_NEAR(logo.h, 100 * size.height / design.height, 1);
  }
}

struct EmitterCase {
  const char* file;
  int level;  // grey level under the particle on a 128 grey backdrop
};

// Test names show the description file, not the bytes of the case.
void PrintTo(const EmitterCase& c, std::ostream* out) { *out << c.file; }

class ParticleDrawing : public RenderTest, public ::testing::WithParamInterface<EmitterCase> {};

// One particle of colour 0.25 grey, 40 units wide, resting on its emitter.
TEST_P(ParticleDrawing, ParticlesUseTheirBlendMode) {
  engine::Scene* scene = sceneOn("grey_8.png");
  engine::ParticleSystem* emitter = engine::ParticleSystem::create(GetParam().file);
  emitter->setPosition(300, 200);
  emitter->setScale(2);
  scene->addChild(emitter);
  frames(70);
  // The expected level holds for one particle only: two on the same spot would add up to 128 + 64
  // + 64 in the additive case.
  ASSERT_EQ(emitter->particles().size(), 1u);
  draw();
  EXPECT_TRUE(looksLike(at({300, 200}), {GetParam().level, GetParam().level, GetParam().level}, 2));
  // At scale 2 the particle is 80 units wide and reaches 40 from its centre, so 38 is just inside
  // its edge and 42 just outside.
  EXPECT_TRUE(looksLike(at({300 + 38, 200}), {GetParam().level, GetParam().level, GetParam().level}, 2))
      << "the emitter's scale applies";
  EXPECT_TRUE(looksLike(at({300 + 42, 200}), {128, 128, 128}, 1));
}

// A grey of 0.25 is about 64 of 255. The normal mode puts it in place of the backdrop and leaves
// 64; the additive mode gives 128 + 64 = 192.
INSTANTIATE_TEST_SUITE_P(Blends, ParticleDrawing,
                         ::testing::Values(EmitterCase{"normal.plist", 64}, EmitterCase{"additive.plist", 192}));

// Blending an opaque picture at full opacity gives what is already there to be
// covered anyway: such runs go without blending, every other one blended.
TEST(OpaqueRuns, OnlyOpaquePicturesAtFullOpacitySkipBlending) {
  HeadlessSession session({});
  engine::Scene* scene = engine::Scene::create();
  engine::Sprite* background = engine::Sprite::create("ls_bg.png");
  scene->addChild(background);
  scene->addChild(engine::Sprite::create("Dot.png"));
  engine::Director::instance().runWithScene(scene);
  // The opaque run expected below depends on this property of the fixture, so it is checked first.
  ASSERT_TRUE(background->texture()->isOpaque());
  // The draw list is built anew on each call, so the second check sees the changed opacity. The
  // modes come back in the order of the runs.
  const auto blends = [] {
    std::vector<DrawList::Blend> found;
    const DrawList list = SceneQuads::build({1024, 768});
    for (const DrawList::Run& run : list.runs()) found.push_back(run.blend);
    return found;
  };
  EXPECT_EQ(blends(), (std::vector<DrawList::Blend>{DrawList::Blend::Opaque, DrawList::Blend::Alpha}));
  // One step below full opacity is the nearest value that must already bring blending back.
  background->setOpacity(254);
  EXPECT_EQ(blends(), (std::vector<DrawList::Blend>{DrawList::Blend::Alpha, DrawList::Blend::Alpha}));
}

TEST(ParticleBlendModes, GLFactorsMapToBlendModes) {
  using Blend = DrawList::Blend;
  struct Case {
    int source, destination;
    Blend mode;
  };
  // In this table a destination factor of 1 gives Additive with either source, and the other
  // destinations, 0 included, give Alpha.
  for (const Case& c : {Case{770, 771, Blend::Alpha}, Case{770, 1, Blend::Additive}, Case{1, 1, Blend::Additive},
                        Case{1, 771, Blend::Alpha}, Case{774, 0, Blend::Alpha}}) {
    EXPECT_EQ(ParticleBlend::fromGL(c.source, c.destination), c.mode) << c.source << "/" << c.destination;
  }
}

// The off-screen frame keeps its renderer and textures between calls: each new
// frame still shows the scene as it is now, at the size asked for, and the PNG
// holds exactly the pixels drawn.
TEST_F(SceneDrawing, KeptFrameFollowsTheSceneAndItsPngHoldsTheSamePixels) {
  engine::Scene* scene = sceneOn("white_8.png");
  engine::Sprite* dot = addSprite(scene, "green_30.png", {100, 100});
  addSprite(scene, "halves_40x20.png", {800, 600})->setRotation(30);
  frames(1);
  draw();
  // This box is the reference for the move from (100, 100) to (600, 300). The dot goes 500 to the
  // right and 200 up, and because rows count downwards its y falls by 200. A shift by whole pixels
  // keeps the edges alike, so the differences can be compared exactly.
  const SDL_Rect before = boxOf({0, 255, 0});
  dot->setPosition(600, 300);
  addSprite(scene, "grey_8.png", {20, 20});
  draw();
  const SDL_Rect after = boxOf({0, 255, 0});
  EXPECT_EQ(after.x - before.x, 500);
  EXPECT_EQ(after.y - before.y, -200);
  EXPECT_FALSE(looksLike(at({20, 20}), {255, 255, 255})) << "a sprite added since the last frame is drawn";
  draw({512, 384});
  EXPECT_EQ(frame_->w, 512);
  EXPECT_EQ(frame_->h, 384);

  const std::filesystem::path file = std::filesystem::temp_directory_path() / "pellinqua-kept-frame.png";
  // An empty string means that the save succeeded; otherwise the assertion prints the returned
  // text.
  ASSERT_EQ(OffscreenFrame::save(file.string()), "");
  // The frame is at 512 x 384 by now, so it is drawn again at the session's frame size to match
  // the PNG. No frame of the clock passes between the save and this draw, so both show the same
  // moment.
  draw(OffscreenFrame::frameSize());
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_TRUE(loaded) << IMG_GetError();
  // Both pictures are compared as 32-bit words, so the loaded one is brought to a layout with 8
  // bits for each colour. The top byte holds no colour, which is why the comparison masks it out.
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_XRGB8888, 0);
  ASSERT_EQ(shot->w, frame_->w);
  ASSERT_EQ(shot->h, frame_->h);
  int differing = 0;
  for (int y = 0; y < shot->h; ++y) {
    // Each surface steps by its own pitch, since the two may pad their rows differently.
    const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shot->pixels) + y * shot->pitch);
    const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(frame_->pixels) + y * frame_->pitch);
    for (int x = 0; x < shot->w; ++x) differing += (a[x] & 0xffffff) != (b[x] & 0xffffff);
  }
  EXPECT_EQ(differing, 0);
  SDL_FreeSurface(shot);
  SDL_FreeSurface(loaded);
  std::filesystem::remove(file);
}

TEST(DriverScreenshot, WritesThePngWhereTheCommandSays) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pellinqua-render-test";
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "shot_1.png";
  // A picture left by an earlier run would let the test pass without the driver writing anything.
  std::filesystem::remove(file);
  // The doubled backslashes leave the line breaks for printf to expand, so the driver reads three
  // commands on its standard input. Its error output is dropped, which leaves only standard output
  // in the replies.
  const std::string command = std::string("printf 'launch\\nwait 0.2\\nscreenshot ") + file.string() + "\\n' | '" +
                              PELLINQUA_DRIVER + "' --size 568x320 --assets '" + fixtureFolder("render/pack").string() +
                              "' 2>/dev/null";
  FILE* driver = popen(command.c_str(), "r");
  ASSERT_TRUE(driver);
  std::string replies;
  for (char buffer[256]; std::fgets(buffer, sizeof buffer, driver);) replies += buffer;
  // Closing the pipe waits for the command to end, so the driver is done with the PNG before it is
  // opened.
  pclose(driver);
  EXPECT_NE(replies.find("\"file\":\"" + file.string() + "\""), std::string::npos) << replies;
  SDL_Surface* shot = IMG_Load(file.c_str());
  ASSERT_TRUE(shot) << IMG_GetError();
  EXPECT_EQ(shot->w, 568);
  EXPECT_EQ(shot->h, 320);
  SDL_FreeSurface(shot);
  std::filesystem::remove_all(folder);
}

}  // namespace

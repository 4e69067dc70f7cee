// What one frame of the busiest scenes costs: the game's own step (actions,
// timers, particles, input) and the off-screen drawing the driver's screenshots
// use. The window draws with the accelerated renderer, so the software numbers
// are an upper bound.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Director.h"
#include "engine/FileNames.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "hosts/common/DrawList.h"
#include "hosts/common/SceneQuads.h"
#include "hosts/headless/HeadlessSession.h"
#include "hosts/render/OffscreenFrame.h"
#include "hosts/render/SceneRenderer.h"
#include "menus/MainScreen.h"
#include "rooms/BathRoomViewCleanning.h"
#include "rooms/BathroomLayout.h"

namespace {

using Phase = engine::EventDispatcher::TouchPhase;

template <typename Screen>
void stepFrames(benchmark::State& state) {
  HeadlessSession session({});
  engine::Director::instance().runWithScene(Screen::createScene());
  session.advanceSeconds(3.0);  // past the entries, with the emitters full
  for (auto _ : state) session.advanceFrames(1);
}

// The room's child made from `image`, or null.
const engine::Sprite* childFrom(const engine::Node* room, const std::string& image) {
  for (const engine::Node* child : room->children()) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
    if (sprite && sprite->imageFile() == image) return sprite;
  }
  return nullptr;
}

// Tool 1 held on its stain: every measured move rubs it. A stain lasts 255 moves,
// so a fresh room is set up (off the clock) before the stain is gone.
void BathroomFrameWhileRubbing(benchmark::State& state) {
  constexpr int kFreshRoomBelow = 16;
  const std::string stainFile = engine::numberedFile(BathroomLayout::kDirtItemFormat, BathroomLayout::kBrushedItem);
  std::unique_ptr<HeadlessSession> session;
  const engine::Sprite* stain = nullptr;
  const auto freshRoom = [&] {
    session.reset();
    session = std::make_unique<HeadlessSession>(HeadlessSession::Options{});
    engine::Scene* scene = BathRoomViewCleanning::createScene();
    stain = childFrom(scene->children().front(), stainFile);
    engine::Director::instance().runWithScene(scene);
    session->advanceSeconds(2.5);
    session->touch(Phase::Began, {300, 400});
  };
  freshRoom();
  if (!stain) {
    state.SkipWithError("the bathroom shows no brushed stain");
    return;
  }
  float x = 440;
  for (auto _ : state) {
    if (stain->opacity() < kFreshRoomBelow) {
      state.PauseTiming();
      freshRoom();
      state.ResumeTiming();
    }
    const int before = stain->opacity();
    x = x > 460 ? 440 : x + 5;
    session->touch(Phase::Moved, {x, 423});
    session->advanceFrames(1);
    if (stain->opacity() >= before) {
      state.SkipWithError("a move did not rub the stain");
      break;
    }
  }
}

// A software renderer on a 1024 x 768 surface, as the driver's screenshots use.
class SoftwareTarget {
 public:
  SoftwareTarget()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_XRGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)) {}
  ~SoftwareTarget() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

template <typename Screen>
void drawOffscreen(benchmark::State& state) {
  HeadlessSession session({});
  engine::Director::instance().runWithScene(Screen::createScene());
  session.advanceSeconds(3.0);
  SoftwareTarget target;
  SceneRenderer scene(target.renderer());
  for (auto _ : state) {
    scene.drawFrame();
    SDL_RenderFlush(target.renderer());
  }
}

// The floor: a bare SDL program drawing the same sprites. The bathroom frame's
// pictures, places and blend modes are taken from the game once; the timed loop
// is SDL alone: clear, then one geometry call of two triangles a sprite per run.
void bareSdlFloor(benchmark::State& state) {
  HeadlessSession session({});
  engine::Director::instance().runWithScene(BathRoomViewCleanning::createScene());
  session.advanceSeconds(3.0);
  const DrawList list = SceneQuads::build({1024, 768});
  SoftwareTarget target;
  struct Run {
    SDL_Texture* texture;
    SDL_BlendMode blend;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };
  std::vector<Run> runs;
  for (const DrawList::Run& run : list.runs()) {
    SDL_Surface* picture = IMG_Load((engine::Assets::folder() / run.texture->name()).c_str());
    SDL_Texture* texture = SDL_CreateTextureFromSurface(target.renderer(), picture);
    SDL_FreeSurface(picture);
    const SDL_BlendMode blend = run.blend == DrawList::Blend::Additive ? SDL_BLENDMODE_ADD
                                : run.blend == DrawList::Blend::Opaque ? SDL_BLENDMODE_NONE
                                                                       : SDL_BLENDMODE_BLEND;
    SDL_SetTextureBlendMode(texture, blend);
    Run bare{texture, blend, {}, {}};
    for (const DrawList::Quad& quad : run.quads) {
      const int first = static_cast<int>(bare.vertices.size());
      for (int corner = 0; corner < 4; ++corner) {
        const SDL_Color color{quad.color.r, quad.color.g, quad.color.b, quad.color.a};
        bare.vertices.push_back({{quad.corners[corner].x, quad.corners[corner].y},
                                 color,
                                 {quad.texture[corner].x, quad.texture[corner].y}});
      }
      for (int index : {0, 1, 3, 1, 2, 3}) bare.indices.push_back(first + index);
    }
    runs.push_back(std::move(bare));
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(target.renderer(), 0, 0, 0, 255);
    SDL_RenderClear(target.renderer());
    for (const Run& run : runs) {
      SDL_RenderGeometry(target.renderer(), run.texture, run.vertices.data(), static_cast<int>(run.vertices.size()),
                         run.indices.data(), static_cast<int>(run.indices.size()));
    }
    SDL_RenderFlush(target.renderer());
  }
  for (const Run& run : runs) SDL_DestroyTexture(run.texture);
}

// A driver screenshot: the frame drawn off-screen and written as a PNG.
void screenshot(benchmark::State& state) {
  HeadlessSession session({});
  engine::Director::instance().runWithScene(BathRoomViewCleanning::createScene());
  session.advanceSeconds(3.0);
  const std::string file = (std::filesystem::temp_directory_path() / "pellinqua-benchmark-shot.png").string();
  for (auto _ : state) {
    if (!OffscreenFrame::save(file).empty()) state.SkipWithError("the screenshot could not be written");
  }
  state.counters["png_kB"] = static_cast<double>(std::filesystem::file_size(file)) / 1024.0;
  std::filesystem::remove(file);
}

// Setting up a room: cold with none of its pictures decoded yet, warm with all.
void roomSetUp(benchmark::State& state) {
  const bool cold = state.range(0) == 0;
  HeadlessSession session({});
  engine::Director::instance().runWithScene(BathRoomViewCleanning::createScene());
  session.advanceFrames(1);
  for (auto _ : state) {
    if (cold) engine::TextureCache::instance().clear();
    const auto start = std::chrono::steady_clock::now();
    engine::Scene* scene = BathRoomViewCleanning::createScene();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    engine::Director::instance().replaceScene(scene);
    session.advanceFrames(1);
  }
  state.SetLabel(cold ? "cold" : "warm");
}

BENCHMARK(stepFrames<MainScreen>)->Name("frame/MainScreen");
BENCHMARK(stepFrames<BathRoomViewCleanning>)->Name("frame/Bathroom");
BENCHMARK(BathroomFrameWhileRubbing)->Name("frame/BathroomWhileRubbing");
BENCHMARK(drawOffscreen<MainScreen>)->Name("draw/MainScreen")->Unit(benchmark::kMillisecond);
BENCHMARK(drawOffscreen<BathRoomViewCleanning>)->Name("draw/Bathroom")->Unit(benchmark::kMillisecond);
BENCHMARK(bareSdlFloor)->Name("draw/BathroomBareSdlFloor")->Unit(benchmark::kMillisecond);
BENCHMARK(screenshot)->Name("screenshot/Bathroom")->Unit(benchmark::kMillisecond);
BENCHMARK(roomSetUp)->Name("setup/Bathroom")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

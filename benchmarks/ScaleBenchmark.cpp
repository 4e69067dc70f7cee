// How the engine's bookkeeping grows with the number of sprites: each benchmark
// runs at 10, 100, 1,000 and 10,000 sprites and reports `per_sprite`, the time
// divided by the count. Linear bookkeeping keeps that figure flat.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "hosts/headless/HeadlessSession.h"
#include "hosts/render/SceneRenderer.h"

namespace {

using Clock = std::chrono::steady_clock;
using Phase = engine::EventDispatcher::TouchPhase;

// Every sprite is made from this one picture, so the runs differ in the number of sprites and not
// in the pictures used.
constexpr const char* kPicture = "Dot.png";

// Counts the sprites as work done by each iteration, then inverts the rate into seconds per
// sprite: at 100 sprites, 1,000 iterations in 0.2 s make 500,000 sprites a second, shown as 2
// microseconds each.
void reportPerSprite(benchmark::State& state) {
  state.counters["per_sprite"] = benchmark::Counter(
      static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A running scene whose layer holds `count` sprites spread over the screen, each
// turning for ever and waiting on a call far in the future, as room pieces do.
engine::Layer* sceneOfSprites(long count, std::vector<engine::Sprite*>* sprites = nullptr) {
  engine::Scene* scene = engine::Scene::create();
  engine::Layer* layer = engine::Layer::create();
  scene->addChild(layer);
  for (long i = 0; i < count; ++i) {
    engine::Sprite* sprite = engine::Sprite::create(kPicture);
    // The strides 37 and 53 share no factor with 1024 and 768, so places repeat only after 3,072
    // sprites. Sprite 30 lands at 1110 % 1024 = 86 and 1590 % 768 = 54.
    sprite->setPosition(static_cast<float>(i * 37 % 1024), static_cast<float>(i * 53 % 768));
    sprite->runAction(engine::Actions::repeatForever(engine::Actions::rotateBy(2.0, 360)));
    sprite->scheduleOnce([] {}, 3600.0);
    layer->addChild(sprite);
    // The caller gets plain pointers that own nothing; they must not be used once the scene has
    // destroyed its sprites.
    if (sprites) sprites->push_back(sprite);
  }
  engine::Director::instance().runWithScene(scene);
  return layer;
}

void Update(benchmark::State& state) {
  HeadlessSession session({});
  sceneOfSprites(state.range(0));
  // The scene's first frame runs before the loop, so its one-time work is not averaged into the
  // steady cost.
  session.advanceFrames(1);
  for (auto _ : state) session.advanceFrames(1);
  reportPerSprite(state);
}

void Draw(benchmark::State& state) {
  HeadlessSession session({});
  sceneOfSprites(state.range(0));
  session.advanceFrames(1);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_XRGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    // The inner block ends this object before the SDL renderer it was built on is destroyed.
    SceneRenderer scene(renderer);
    scene.drawFrame();
    for (auto _ : state) {
      scene.drawFrame();
      // SDL may queue draw commands; flushing makes the software renderer carry them out inside
      // the iteration that issued them.
      SDL_RenderFlush(renderer);
    }
  }
  // The renderer goes first because it draws into the surface.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  reportPerSprite(state);
}

void Add(benchmark::State& state) {
  HeadlessSession session({});
  for (auto _ : state) {
    engine::Layer* layer = sceneOfSprites(0);
    // The empty scene is already built, so the clock covers creating the sprites, starting their
    // actions and adding them to the layer.
    const auto start = Clock::now();
    for (long i = 0; i < state.range(0); ++i) {
      engine::Sprite* sprite = engine::Sprite::create(kPicture);
      sprite->runAction(engine::Actions::repeatForever(engine::Actions::rotateBy(2.0, 360)));
      layer->addChild(sprite);
    }
    state.SetIterationTime(secondsSince(start));
    engine::Director::instance().shutdown();
  }
  reportPerSprite(state);
}

void Remove(benchmark::State& state) {
  HeadlessSession session({});
  for (auto _ : state) {
    std::vector<engine::Sprite*> sprites;
    sceneOfSprites(state.range(0), &sprites);
    session.advanceFrames(1);
    const auto start = Clock::now();
    // Walks the separate list, not the layer's own children, which change with each removal.
    // Sprites leave in the order they were added.
    for (engine::Sprite* sprite : sprites) sprite->removeFromParent();
    state.SetIterationTime(secondsSince(start));
    engine::Director::instance().shutdown();
  }
  reportPerSprite(state);
}

// The frame that replaces the scene destroys the old one with all its sprites.
void SceneEnd(benchmark::State& state) {
  HeadlessSession session({});
  for (auto _ : state) {
    sceneOfSprites(state.range(0));
    session.advanceFrames(1);
    engine::Director::instance().replaceScene(engine::Scene::create());
    // Creating the empty scene and asking for the change stay off the clock; the change itself
    // falls in the next frame.
    const auto start = Clock::now();
    session.advanceFrames(1);
    state.SetIterationTime(secondsSince(start));
    engine::Director::instance().shutdown();
  }
  reportPerSprite(state);
}

// Every sprite listens for touches and claims them: a touch's moves reach them all.
void TouchDispatch(benchmark::State& state) {
  HeadlessSession session({});
  std::vector<engine::Sprite*> sprites;
  sceneOfSprites(state.range(0), &sprites);
  long heard = 0;
  auto& dispatcher = engine::Director::instance().eventDispatcher();
  for (engine::Sprite* sprite : sprites) {
    // The count rises before it is compared, so the result is true and the sprite claims the
    // touch. Each later move then adds one per sprite.
    dispatcher.addTouchListener(sprite, {[&heard](engine::Touch*, engine::Event*) { return ++heard > 0; },
                                         [&heard](engine::Touch*, engine::Event*) { ++heard; }, nullptr});
  }
  session.advanceFrames(1);
  session.touch(Phase::Began, {512, 384});
  float x = 500;
  for (auto _ : state) {
    // Steps through 501 to 521 and then back to 500, so no move repeats the position before it.
    x = x > 520 ? 500 : x + 1;
    session.touch(Phase::Moved, {x, 384});
  }
  session.touch(Phase::Ended, {x, 384});
  benchmark::DoNotOptimize(heard);
  reportPerSprite(state);
}

constexpr long kFewest = 10;
constexpr long kMost = 10000;

BENCHMARK(Update)->Name("scale/update")->RangeMultiplier(10)->Range(kFewest, kMost);
BENCHMARK(Draw)->Name("scale/draw")->RangeMultiplier(10)->Range(kFewest, kMost)->Unit(benchmark::kMicrosecond);
// Add, Remove and SceneEnd build and end a scene in every iteration, so they count just the span
// given to SetIterationTime, which needs UseManualTime to take effect.
BENCHMARK(Add)->Name("scale/add")->RangeMultiplier(10)->Range(kFewest, kMost)->UseManualTime();
BENCHMARK(Remove)->Name("scale/remove")->RangeMultiplier(10)->Range(kFewest, kMost)->UseManualTime();
BENCHMARK(SceneEnd)->Name("scale/scene_end")->RangeMultiplier(10)->Range(kFewest, kMost)->UseManualTime();
BENCHMARK(TouchDispatch)->Name("scale/touch_move")->RangeMultiplier(10)->Range(kFewest, kMost);

}  // namespace

// What one frame of the busiest scenes costs: the game's own step (actions,
// timers, particles, input) and the off-screen drawing the driver's screenshots
// use. The window draws with the accelerated renderer, so the software numbers
// are an upper bound.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "hosts/headless/HeadlessSession.h"
#include "hosts/render/OffscreenFrame.h"
#include "menus/MainScreen.h"
#include "rooms/BathRoomViewCleanning.h"

namespace {

using Phase = engine::EventDispatcher::TouchPhase;

template <typename Screen>
void stepFrames(benchmark::State& state) {
  HeadlessSession session({});
  engine::Director::instance().runWithScene(Screen::createScene());
  session.advanceSeconds(3.0);  // past the entries, with the emitters full
  for (auto _ : state) session.advanceFrames(1);
}

// Tool 1 held on its stain: every measured move rubs it. A stain lasts 255 moves,
// so a fresh room is set up (off the clock) before the stain is gone.
void BathroomFrameWhileRubbing(benchmark::State& state) {
  constexpr int kStainItem = 4;
  constexpr int kFreshRoomBelow = 16;
  std::unique_ptr<HeadlessSession> session;
  const BathRoomViewCleanning* room = nullptr;
  const auto freshRoom = [&] {
    session.reset();
    session = std::make_unique<HeadlessSession>(HeadlessSession::Options{});
    engine::Scene* scene = BathRoomViewCleanning::createScene();
    room = static_cast<const BathRoomViewCleanning*>(scene->children().front());
    engine::Director::instance().runWithScene(scene);
    session->advanceSeconds(2.5);
    session->touch(Phase::Began, {300, 400});
  };
  freshRoom();
  float x = 440;
  for (auto _ : state) {
    if (room->dirtItem(kStainItem)->opacity() < kFreshRoomBelow) {
      state.PauseTiming();
      freshRoom();
      state.ResumeTiming();
    }
    const int before = room->dirtItem(kStainItem)->opacity();
    x = x > 460 ? 440 : x + 5;
    session->touch(Phase::Moved, {x, 423});
    session->advanceFrames(1);
    if (room->dirtItem(kStainItem)->opacity() >= before) {
      state.SkipWithError("a move did not rub the stain");
      break;
    }
  }
}

template <typename Screen>
void drawOffscreen(benchmark::State& state) {
  HeadlessSession session({});
  engine::Director::instance().runWithScene(Screen::createScene());
  session.advanceSeconds(3.0);
  for (auto _ : state) benchmark::DoNotOptimize(OffscreenFrame::render({1024, 768}));
}

BENCHMARK(stepFrames<MainScreen>)->Name("frame/MainScreen");
BENCHMARK(stepFrames<BathRoomViewCleanning>)->Name("frame/Bathroom");
BENCHMARK(BathroomFrameWhileRubbing)->Name("frame/BathroomWhileRubbing");
BENCHMARK(drawOffscreen<MainScreen>)->Name("draw/MainScreen")->Unit(benchmark::kMillisecond);
BENCHMARK(drawOffscreen<BathRoomViewCleanning>)->Name("draw/Bathroom")->Unit(benchmark::kMillisecond);

}  // namespace

// What one frame of the busiest scenes costs: the game's own step (actions,
// timers, particles, input) and the off-screen drawing the driver's screenshots
// use. The window draws with the accelerated renderer, so the software numbers
// are an upper bound.
#include <benchmark/benchmark.h>

#include "engine/Director.h"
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

void BathroomFrameWhileRubbing(benchmark::State& state) {
  HeadlessSession session({});
  engine::Director::instance().runWithScene(BathRoomViewCleanning::createScene());
  session.advanceSeconds(2.5);
  session.touch(Phase::Began, {300, 400});
  float x = 440;
  for (auto _ : state) {
    x = x > 460 ? 440 : x + 5;
    session.touch(Phase::Moved, {x, 423});
    session.advanceFrames(1);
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

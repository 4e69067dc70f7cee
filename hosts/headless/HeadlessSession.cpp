/*
 * Runs the game without a window by driving the engine's process-wide singletons: the constructor
 * resets them and plugs in recorders for sound and ads, and the destructor unplugs them. Because
 * that state is shared, a second session alive at the same time would take it over from the first.
 * Frames run only when the caller asks for them; input is queued and delivered within one call,
 * with no frame in between.
 */
#include "hosts/headless/HeadlessSession.h"

#include <cmath>

#include "engine/Assets.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/JavaBridge.h"
#include "engine/Random.h"
#include "engine/RecordingAudio.h"
#include "engine/View.h"
#include "hosts/common/PackFolder.h"
#include "screens/ScreenTable.h"
#include "shell/ExitDialog.h"
#include "shell/GameState.h"

HeadlessSession::HeadlessSession(const Options& options) {
  engine::Director::instance().shutdown();
  ScreenTable::install();
  resetGameState();
  engine::View::setHostFrameSize(options.windowSize);
  engine::Assets::setFolder(options.assets.empty() ? PackFolder::find() : options.assets);
  engine::Random::seed(options.seed);
  auto audio = std::make_unique<engine::RecordingAudio>();
  // The raw pointer is kept before the move gives ownership to AudioEngine, so `audio_` is valid
  // only while that backend stays installed.
  audio_ = audio.get();
  engine::AudioEngine::instance().setBackend(std::move(audio));
  AdBridge::install(&bridge_);
  offerExitDialog(true);
}

HeadlessSession::~HeadlessSession() {
  // The director shuts down first, while the ad bridge and audio backend are still installed for
  // whatever ending scenes call.
  engine::Director::instance().shutdown();
  engine::JavaBridge::clear();
  AdBridge::install(nullptr);
  engine::AudioEngine::instance().setBackend(nullptr);
}

void HeadlessSession::launch() {
  if (launched_) return;
  launched_ = true;
  application_.launchFinished();
}

void HeadlessSession::advanceFrames(long long frames) {
  for (long long i = 0; i < frames; ++i) engine::Director::instance().frame();
}

void HeadlessSession::advanceSeconds(double seconds) {
  // Rounds to the nearest whole frame and carries no remainder over: at 60 frames a second, 0.024
  // s is 1.44 and runs 1 frame, so two such calls run 2, while one call with 0.048 s runs 3.
  advanceFrames(std::llround(seconds * static_cast<double>(engine::kFramesPerSecond)));
}

engine::Vec2 HeadlessSession::toView(engine::Vec2 designPoint) const {
  if (engine::View* view = engine::Director::instance().view()) return view->toView(designPoint);
  // With no view yet, only the y axis is flipped, one point to one pixel: in a frame 320 high, y
  // 20 becomes 300.
  return {designPoint.x, engine::View::hostFrameSize().height - designPoint.y};
}

void HeadlessSession::touch(engine::EventDispatcher::TouchPhase phase, engine::Vec2 designPoint, int id) {
  auto& director = engine::Director::instance();
  director.eventDispatcher().queueTouch(phase, id, toView(designPoint));
  director.deliverInput();
}

void HeadlessSession::keyReleased(int keyCode) {
  auto& director = engine::Director::instance();
  director.eventDispatcher().queueKeyReleased(keyCode);
  director.deliverInput();
}

void HeadlessSession::enterBackground() {
  inBackground_ = true;
  application_.enteredBackground();
}

void HeadlessSession::returnToForeground() {
  inBackground_ = false;
  application_.returningToForeground();
}

void HeadlessSession::offerExitDialog(bool offered) {
  if (offered) {
    engine::JavaBridge::registerStaticMethod(ExitDialog::kClassPath, ExitDialog::kMethod, ExitDialog::kSignature,
                                             [this] { bridge_.recordExitDialog(); });
  } else {
    engine::JavaBridge::unregisterStaticMethod(ExitDialog::kClassPath, ExitDialog::kMethod, ExitDialog::kSignature);
  }
}

#include "hosts/web/WebHost.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/Assets.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/JavaBridge.h"
#include "engine/Random.h"
#include "engine/TextureCache.h"
#include "engine/View.h"
#include "hosts/common/DecodeAhead.h"
#include "hosts/common/NodeJson.h"
#include "hosts/common/SceneQuads.h"
#include "hosts/web/PageCalls.h"
#include "hosts/web/WebAudio.h"
#include "hosts/web/WebGlRenderer.h"
#include "hosts/web/WorkerArrivals.h"
#include "screens/ScreenTable.h"
#include "shell/ExitDialog.h"

namespace {

// Of each animation frame, decoding ahead may fill what is left of this much
// once the frame is drawn, and always gets one slice: the browser still has to
// composite within the display's 16.7 ms.
constexpr std::uint64_t kFrameShareMicroseconds = 10'000;

// A worker that has not brought the launch's pictures by then is not waited for.
constexpr double kLaunchWaitMilliseconds = 3000;

void onAnimationFrame(void* host) { static_cast<WebHost*>(host)->animationFrame(); }

void onLaunchWaitOver(void* host) { static_cast<WebHost*>(host)->stopWaitingForLaunchPictures(); }

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* host) {
  static_cast<WebHost*>(host)->setHidden(event->hidden);
  return false;
}

EM_BOOL onContextLost(int, const void*, void* host) {
  static_cast<WebHost*>(host)->contextLost();
  return true;  // asks the browser to give the context back
}

EM_BOOL onContextRestored(int, const void*, void* host) {
  static_cast<WebHost*>(host)->contextRestored();
  return true;
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void* host) {
  static_cast<WebHost*>(host)->fitCanvas();
  return false;
}

}  // namespace

WebHost::WebHost(const WebOptions& options)
    : options_(options),
      ads_(options.adPlaceholders, [](const std::string&) {}),
      input_(engine::Director::instance().eventDispatcher()),
      clock_(1'000'000, nowMicroseconds()) {
  ScreenTable::install();
}

WebHost::~WebHost() {
  engine::JavaBridge::unregisterStaticMethod(ExitDialog::kClassPath, ExitDialog::kMethod, ExitDialog::kSignature);
  AdBridge::install(nullptr);
}

std::uint64_t WebHost::nowMicroseconds() { return static_cast<std::uint64_t>(emscripten_get_now() * 1000.0); }

// The page (loader.js) makes the context early with these same attributes.
std::string WebHost::open() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.alpha = false;
  attributes.depth = false;
  attributes.stencil = false;
  attributes.antialias = false;
  attributes.majorVersion = 1;
  context_ = emscripten_webgl_create_context(kCanvas, &attributes);
  if (context_ <= 0) return "this browser offers no WebGL";
  emscripten_webgl_make_context_current(context_);
  renderer_ = std::make_unique<WebGlRenderer>();
  if (!renderer_->isReady()) return "the drawing program cannot be made";
  fitCanvas();
  return "";
}

// The drawing buffer has the device's pixels; the page lays the canvas over the
// whole window in CSS pixels, landscape, turned a quarter on a portrait screen.
void WebHost::fitCanvas() {
  double cssWidth = 0, cssHeight = 0;
  pellinqua_page_canvas_size(&cssWidth, &cssHeight);
  if (cssWidth <= 0 || cssHeight <= 0) return;
  const double ratio = emscripten_get_device_pixel_ratio();
  const int width = static_cast<int>(std::lround(cssWidth * ratio));
  const int height = static_cast<int>(std::lround(cssHeight * ratio));
  emscripten_set_canvas_element_size(kCanvas, width, height);
  bufferSize_ = {static_cast<float>(width), static_cast<float>(height)};
  if (engine::View* view = engine::Director::instance().view()) view->setFrameSize(bufferSize_);
}

void WebHost::start() {
  prepareAhead();
  if (!arrivals_) {
    play();
    return;
  }
  waitingForLaunchPictures_ = true;
  emscripten_set_timeout(onLaunchWaitOver, kLaunchWaitMilliseconds, this);
  picturesArrived();
}

// Uploads ahead go to the renderer of the moment: a lost context takes them,
// and the next draw makes them again from the pixels the pictures keep.
void WebHost::prepareAhead() {
  engine::Assets::setFolder(PELLINQUA_DEFAULT_ASSETS);
  ahead_ = std::make_unique<DecodeAhead>(
      [this](const std::shared_ptr<engine::Texture>& texture) {
        if (renderer_) renderer_->prepare(texture);
      },
      nowMicroseconds, 1'000'000);
  if (WorkerArrivals::pageHasWorker()) {
    arrivals_ = std::make_unique<WorkerArrivals>();
    ahead_->takeFrom(*arrivals_);
  }
  ahead_->queuePack(ScreenTable::shownFirst());
}

void WebHost::picturesArrived() {
  if (!waitingForLaunchPictures_) return;
  ahead_->workUntil(nowMicroseconds() + kFrameShareMicroseconds);
  if (launchPicturesIn()) play();
}

void WebHost::stopWaitingForLaunchPictures() {
  if (waitingForLaunchPictures_) play();
}

// They come first; a worker that finished or stopped without one leaves it to
// the splash, which decodes it when it asks.
bool WebHost::launchPicturesIn() const {
  if (!ahead_->takingFromElsewhere()) return true;
  const engine::TextureCache& cache = engine::TextureCache::instance();
  const auto launchPictures = ScreenTable::shownAtLaunch();
  return std::all_of(launchPictures.begin(), launchPictures.end(),
                     [&cache](const char* name) { return cache.contains(name); });
}

void WebHost::play() {
  waitingForLaunchPictures_ = false;
  launch();
  input_.listen();
  emscripten_set_visibilitychange_callback(this, true, onVisibility);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onResize);
  emscripten_set_webglcontextlost_callback(kCanvas, this, true, onContextLost);
  emscripten_set_webglcontextrestored_callback(kCanvas, this, true, onContextRestored);
  clock_.restart(nowMicroseconds());
  // The splash shows at once, not an animation frame later.
  draw();
  emscripten_set_main_loop_arg(onAnimationFrame, this, 0, false);
}

// The launch reads the window once; the page always lays it out landscape.
void WebHost::launch() {
  engine::Director::instance().shutdown();
  engine::View::setHostFrameSize(bufferSize_);
  engine::Random::seed(options_.seed ? *options_.seed : std::random_device{}());
  engine::AudioEngine::instance().setBackend(std::make_unique<WebAudio>(engine::Assets::folder()));
  AdBridge::install(&ads_);
  engine::JavaBridge::registerStaticMethod(ExitDialog::kClassPath, ExitDialog::kMethod, ExitDialog::kSignature,
                                           [this] { exitAsked_ = true; });
  application_.launchFinished();
}

void WebHost::animationFrame() {
  if (left_) return;
  const std::uint64_t begun = nowMicroseconds();
  if (showingFirstFrame(begun)) return;
  const int due = options_.manualClock ? 0 : clock_.framesDue(begun);
  for (int i = 0; i < due; ++i) runFrame();
  if (due > 0 || !drawn_) draw();
  if (exitAsked_) answerExitDialog();
  if (!left_) decodeAhead(begun);
}

// The browser puts the first drawn frame on the screen after the first
// animation frame, its dearest (the canvas's buffers, the splash's picture):
// nothing is added to that one, and the game's time starts at the next, so the
// wait is not played back as a burst of frames.
bool WebHost::showingFirstFrame(std::uint64_t frameBegun) {
  if (animationFrames_ >= kFramesToShowFirst || !drawn_) return false;
  if (++animationFrames_ == kFramesToShowFirst) clock_.restart(frameBegun);
  return animationFrames_ < kFramesToShowFirst;
}

void WebHost::decodeAhead(std::uint64_t frameBegun) {
  if (!ahead_ || ahead_->done() || !renderer_) return;
  ahead_->workUntil(std::max(frameBegun + kFrameShareMicroseconds, nowMicroseconds() + 1));
}

void WebHost::runFrame() {
  engine::Director::instance().frame();
  ads_.advanceFrame();
}

// What fingers did is handled first, as the headless driver hands it over at
// once, so that a test looking before the next frame sees its effect.
void WebHost::runFrames(int frames, bool drawn) {
  engine::Director::instance().deliverInput();
  for (int i = 0; i < frames; ++i) runFrame();
  if (drawn) draw();
}

void WebHost::contextLost() { renderer_.reset(); }

void WebHost::contextRestored() {
  emscripten_webgl_make_context_current(context_);
  renderer_ = std::make_unique<WebGlRenderer>();
  draw();
}

void WebHost::draw() {
  if (!renderer_) return;
  DrawList list = SceneQuads::build(bufferSize_);
  ads_.draw(list);
  renderer_->draw(list);
  if (!drawn_) pellinqua_page_first_frame();
  drawn_ = true;
}

// Hidden pages get no animation frames; the time away is not played back.
void WebHost::setHidden(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  if (hidden) {
    application_.enteredBackground();
  } else {
    application_.returningToForeground();
    clock_.restart(nowMicroseconds());
  }
}

// The confirm blocks the page; the time it stood open is not played back.
void WebHost::answerExitDialog() {
  exitAsked_ = false;
  const bool leave = pellinqua_page_confirm_exit() != 0;
  clock_.restart(nowMicroseconds());
  if (!leave) return;
  left_ = true;
  engine::AudioEngine::instance().stopAllEffects();
  emscripten_cancel_main_loop();
  pellinqua_page_show("left");
}

std::string WebHost::report() const {
  engine::Director& director = engine::Director::instance();
  nlohmann::ordered_json state = NodeJson::sceneState();
  state["design"] = {director.winSize().width, director.winSize().height};
  state["t"] = director.time();
  state["frames"] = director.frameCount();
  state["input"] = director.eventDispatcher().isEnabled();
  state["paused"] = director.isPaused();
  state["left"] = left_;
  state["tree"] = NodeJson::runningTree();
  return state.dump();
}

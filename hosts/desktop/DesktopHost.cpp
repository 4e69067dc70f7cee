/*
 * Opens the SDL window and renderer, launches the game in them and runs the main loop until
 * something sets quit_. The constructor opens the window and keeps any error text, which run
 * checks before it launches anything. Each pass of the loop spends spare time decoding pictures
 * ahead, waits for events until the next frame is due, then runs the frames owed and draws once.
 * Events, the time limit and the exit dialog can each end the loop.
 */
#include "hosts/desktop/DesktopHost.h"

#include <SDL_image.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/View.h"
#include "hosts/common/DecodeAhead.h"
#include "hosts/common/FrameClock.h"
#include "hosts/common/PackFolder.h"
#include "hosts/desktop/SdlAudio.h"
#include "hosts/render/SceneRenderer.h"
#include "screens/ScreenTable.h"

DesktopHost::DesktopHost(const DesktopOptions& options)
    : options_(options),
      report_(options.report),
      ads_(options.ads == DesktopOptions::Ads::Placeholder, [this](const std::string& line) { report_.line(line); }),
      exitPrompt_(options.exitAnswer),
      lifecycle_(application_),
      input_(engine::Director::instance().eventDispatcher()) {
  ScreenTable::install();
  // An empty string means the window opened; otherwise run returns 1 without launching.
  openError_ = openWindow();
}

// The order matters. The director, the ad bridge and the audio engine are reached globally and
// outlive this host, so they let go of its parts first. The scene renderer draws through renderer_
// and has to go before it, the renderer goes before its window, and SDL closes last.
DesktopHost::~DesktopHost() {
  engine::Director::instance().shutdown();
  AdBridge::install(nullptr);
  engine::AudioEngine::instance().setBackend(nullptr);
  scene_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

std::string DesktopHost::openWindow() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return SDL_GetError();
  const auto surface = application_.surfaceAttributes();
  // SDL reads these attributes when it creates a window for GL, so they have to be set before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);

  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(GameApplication::kWindowName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(options_.windowSize.width), static_cast<int>(options_.windowSize.height),
                             flags);
  if (!window_) return SDL_GetError();
  setWindowIcon();
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  // Without an accelerated renderer the game still runs on the software one; only when both fail
  // is it an error.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) return SDL_GetError();
  // Has to follow the renderer's creation, because it searches the modules already loaded and
  // would find no driver earlier.
  keepGlDriverLoaded();
  scene_ = std::make_unique<SceneRenderer>(renderer_, DecodedPixels::Release);
  return "";
}

// Mesa's GL driver (swrast_dri.so here) holds a few blocks from its own globals
// to the end, and its loader unloads it when SDL closes the display: a leak check
// at exit then finds 240 bytes nothing points to, in a module it can no longer
// name, so no suppression can match them. Kept loaded to the process's end, which
// follows at once, the driver's blocks stay reachable and the check sees only
// what is really lost.
void DesktopHost::keepGlDriverLoaded() {
  // The paths are gathered first and opened after the walk, so the loader's module list is not
  // touched while it is being walked. RTLD_NOLOAD loads nothing new; the call only adds
  // RTLD_NODELETE to a module already present.
  std::vector<std::string> drivers;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* found) {
        const std::string path = info->dlpi_name ? info->dlpi_name : "";
        if (path.find("/dri/") != std::string::npos) static_cast<std::vector<std::string>*>(found)->push_back(path);
        return 0;
      },
      &drivers);
  // The handle is never closed: RTLD_NODELETE keeps the module in any case.
  for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

void DesktopHost::setWindowIcon() {
  // The icons stay with the installed or built pack whatever --assets names.
  const std::filesystem::path file = PackFolder::find() / "icons/pellinqua-64.png";
  SDL_Surface* icon = IMG_Load(file.c_str());
  // A missing icon costs only a warning, and the window opens all the same.
  if (!icon) {
    std::fprintf(stderr, "pellinqua: warning: %s: no window icon (%s)\n", file.c_str(), IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
  report_.line("icon " + file.string());
}

engine::Size DesktopHost::windowSize() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

// Frame size, asset folder, random seed, audio and ads are all in place before launchFinished, so
// the game can use them as it starts. The director is shut down first so that nothing from before
// carries over.
void DesktopHost::launch() {
  engine::Director::instance().shutdown();
  engine::View::setHostFrameSize(windowSize());
  engine::Assets::setFolder(options_.assets.empty() ? PackFolder::find() : options_.assets);
  report_.line("assets " + engine::Assets::folder().string());
  engine::Random::seed(std::random_device{}());
  engine::AudioEngine::instance().setBackend(std::make_unique<SdlAudio>());
  AdBridge::install(&ads_);
  application_.launchFinished();
  const engine::Size size = windowSize();
  report_.line("ready " + std::to_string(std::lround(size.width)) + "x" + std::to_string(std::lround(size.height)));
}

int DesktopHost::run() {
  if (!openError_.empty()) return 1;
  launch();
  FrameClock clock(SDL_GetPerformanceFrequency(), SDL_GetPerformanceCounter());
  FrameTimes times(clock.countsPerSecond());
  TextureStore& store = scene_->textures();
  // Uploads go to the same store the scene renderer draws from, so a picture prepared here is
  // ready there when its screen comes up.
  DecodeAhead ahead([&store](const auto& texture) { store.get(texture); }, SDL_GetPerformanceCounter,
                    clock.countsPerSecond());
  ahead.queuePack(ScreenTable::shownFirst());
  // The splash shows at once, not when the first frame falls due; nor does
  // decoding ahead come before it.
  drawFrame();
  report_.line("first frame");
  while (!quit_) {
    const std::uint64_t reserve = frameReserve(clock);
    // The times are unsigned, so the comparison keeps the subtraction below from wrapping round to
    // a huge deadline.
    if (!ahead.done() && clock.nextFrameAt() > reserve) {
      ahead.workUntil(clock.nextFrameAt() - reserve);
      if (ahead.done()) report_.line("pictures ready after " + std::to_string(framesRun_) + " frames");
    }
    SDL_Event event;
    // Sleeps no longer than until the next frame, and an event ends the wait early. The rest of
    // the queue is then emptied, so the frames below see all input that has arrived.
    if (SDL_WaitEventTimeout(&event, static_cast<int>(clock.millisecondsToNextFrame(SDL_GetPerformanceCounter())))) {
      handle(event);
      while (SDL_PollEvent(&event)) handle(event);
    }
    // Taken before framesDue is asked, so that the record holds the time these frames were due and
    // not that of a later one.
    const std::uint64_t dueAt = clock.nextFrameAt();
    const std::uint64_t start = SDL_GetPerformanceCounter();
    const int due = clock.framesDue(start);
    // A late pass catches up in game time but draws once: with three frames due, three run and
    // only the last is shown. A quit in the middle drops the rest.
    for (int i = 0; i < due && !quit_; ++i) runFrame();
    if (due > 0) {
      drawFrame();
      recordFrame(times, dueAt, start, due);
      // Covers running, drawing and recording together, and sets how much time the next pass keeps
      // free of decoding.
      lastFrameWork_ = SDL_GetPerformanceCounter() - start;
    }
    if (exitPrompt_.asked()) {
      answerExitDialog();
      // The time spent in the dialog must not count as frames owed, or the game would rush to
      // catch up after a "no".
      clock.restart(SDL_GetPerformanceCounter());
    }
  }
  // recordFrame reports a screen's times only when another screen follows, so the last one is
  // reported here.
  if (!times.summary().empty()) report_.line(times.summary());
  report_.line("quit");
  return 0;
}

// Gives the time to keep free before the next frame: one and a half times the last frame's work,
// but at least 4 ms. Work of 10 ms reserves 15; work of 2 ms would give 3 and is raised to 4.
std::uint64_t DesktopHost::frameReserve(const FrameClock& clock) const {
  const std::uint64_t least = clock.countsPerSecond() / 250;  // 4 ms
  return std::max(least, lastFrameWork_ + lastFrameWork_ / 2);
}

void DesktopHost::recordFrame(FrameTimes& times, std::uint64_t dueAt, std::uint64_t begunAt, int framesRun) {
  const std::string screen = HostReport::runningScreen();
  // Must come before presented is told of the new screen, while the summary still belongs to the
  // old one.
  if (screen != times.screen() && !times.summary().empty()) report_.line(times.summary());
  times.presented(screen, dueAt, begunAt, SDL_GetPerformanceCounter(), framesRun);
}

void DesktopHost::handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) quit_ = true;
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    // The view can be missing, for example when an event comes before the director has one; launch
    // passes on the window size itself.
    if (engine::View* view = engine::Director::instance().view()) view->setFrameSize(windowSize());
  }
  // Read before the event is handled, so that only a real change is reported; having been away
  // then means the game is back in the foreground.
  const bool wasAway = lifecycle_.inBackground();
  lifecycle_.handle(event);
  if (lifecycle_.inBackground() != wasAway) report_.line(wasAway ? "foreground" : "background");
  input_.handle(event, windowSize());
}

void DesktopHost::runFrame() {
  engine::Director::instance().frame();
  ads_.advanceFrame();
  ++framesRun_;
  report_.sceneShown();
  if (timeIsUp()) quit_ = true;
}

// Counts game frames, not wall time, so a slow machine still runs the same number of frames. A
// negative limit means none, and zero quits after the first frame.
bool DesktopHost::timeIsUp() const {
  if (options_.exitAfterSeconds < 0) return false;
  return static_cast<double>(framesRun_) >=
         options_.exitAfterSeconds * static_cast<double>(FrameClock::kFramesPerSecond);
}

void DesktopHost::drawFrame() {
  scene_->drawFrame();
  // The ads get a list of their own, drawn after the scene so that they lie over the game, and
  // both are shown by the one present.
  DrawList ads(scene_->outputSize());
  ads_.draw(ads);
  scene_->draw(ads);
  SDL_RenderPresent(renderer_);
}

// Called from the loop between frames, so no game frame is under way while the player decides.
void DesktopHost::answerExitDialog() {
  report_.line("exit-dialog");
  const bool leave = exitPrompt_.resolve(window_);
  report_.line(std::string("exit-dialog answer ") + (leave ? "yes" : "no"));
  if (leave) quit_ = true;
}

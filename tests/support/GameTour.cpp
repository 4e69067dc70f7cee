/*
 * Plays the game in a headless session with touches, the back key and single frames, finding its
 * targets among the shown sprites. Waiting goes through waitUntil, which calls noteShownScreen
 * after each frame, so the seen screens, the scene count and the observer keep up. The first call
 * of rooms explores level selection, and the later visits rely on that list. footprint carries its
 * set of looped effects from call to call, so its counts build on earlier ones.
 */
#include "GameTour.h"

#include <malloc.h>

#include <cmath>
#include <filesystem>

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/RecordingAudio.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "menus/Level_screen.h"
#include "menus/MenusLayout.h"
#include "menus/SplashScreen.h"
#include "menus/SplashScreenForLevel.h"
#include "shell/DesignGrid.h"
#include "shell/GameState.h"

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's own count; GCC ships the function but not its header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using Phase = engine::EventDispatcher::TouchPhase;

using MenusLayout::LevelSelection::kHomeButton;
using MenusLayout::LevelSelection::kNextArrow;
using MenusLayout::LevelSelection::kPreviousArrow;
using MenusLayout::LevelSelection::kThumbnailPrefix;
using MenusLayout::Title::kPlayButton;
// Paging stops at the last room long before this; it only bounds a broken arrow.
constexpr int kMostPages = 32;
// Enough back-key presses, a second apart, to outlast any room's lock.
constexpr int kMostBackPresses = 20;
// A room opens half a second after its picture is tapped, through a 1 s fade.
constexpr double kRoomOpensWithin = Level_screen::kRoomDelaySeconds + Level_screen::kRoomFadeSeconds + 0.5;

engine::Director& director() { return engine::Director::instance(); }

// The two builds count differently, so compare readings only within one build.
std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

}  // namespace

void GameTour::noteShownScreen() {
  const engine::Scene* scene = director().runningScene();
  if (!scene) return;
  // Runs before the screen is recorded, and not at all while no scene is running.
  if (observer_) observer_();
  seen_.insert(shownScreen());
  // Node ids are never reused, unlike addresses.
  if (scene->id() != lastScene_) ++sceneChanges_;
  lastScene_ = scene->id();
}

void GameTour::tapOn(const engine::Node& node) {
  // Worked out before the touch, because the frames that follow may destroy the node.
  const engine::Vec2 at = centreOf(node);
  session_.touch(Phase::Began, at);
  wait(1.0 / engine::kFramesPerSecond);
  session_.touch(Phase::Ended, at);
  wait(1.0 / engine::kFramesPerSecond);
}

void GameTour::wait(double seconds) {
  // The condition never holds, so the full time passes.
  waitUntil([] { return false; }, seconds);
}

bool GameTour::waitUntil(const std::function<bool()>& done, double maxSeconds) {
  // Rounded to whole frames, so a wait of 1 / kFramesPerSecond is exactly one frame.
  const long long frames = std::llround(maxSeconds * engine::kFramesPerSecond);
  // The condition is asked before each frame: if it holds already, no time passes.
  for (long long frame = 0; frame < frames && !done(); ++frame) {
    session_.advanceFrames(1);
    noteShownScreen();
  }
  return done();
}

bool GameTour::waitForScreen(const std::string& screen, double maxSeconds) {
  // The screen's name alone is not enough, as a fade may still be running.
  return waitUntil([&] { return shownScreen() == screen && !director().isInTransition(); }, maxSeconds);
}

void GameTour::launchToLevelSelection() {
  session_.launch();
  noteShownScreen();
  waitForScreen(kTitle, SplashScreen::kShowSeconds + 1.0);
  roundTripThroughTitle();
}

// Works from the title too: the way home is then skipped. A button that is not found is not
// tapped, and the waits simply run out.
void GameTour::roundTripThroughTitle() {
  if (shownScreen() == kLevelSelection) {
    wait(Level_screen::kSettlingSeconds);
    if (engine::Sprite* home = findSprite(kHomeButton)) tapOn(*home);
    waitForScreen(kTitle);
  }
  if (engine::Sprite* play = findSprite(kPlayButton)) tapOn(*play);
  waitForScreen(kLoading);
  waitForScreen(kLevelSelection, SplashScreenForLevel::kStaySeconds + SplashScreenForLevel::kFadeSeconds + 1.0);
}

// level_count is the page shown; a dimmed arrow ends the paging.
void GameTour::pageTo(int page) {
  wait(Level_screen::kSettlingSeconds);
  // The page is read anew after each tap, so the arrow follows from where the game really is: from
  // page 4 to page 2 it is the previous arrow, twice.
  for (int taps = 0; taps < kMostPages && level_count != page; ++taps) {
    engine::Sprite* arrow = findSprite(level_count < page ? kNextArrow : kPreviousArrow);
    if (!arrow || arrow->opacity() == Level_screen::kDimmedOpacity) return;
    tapOn(*arrow);
    wait(Level_screen::kPagingSeconds);
  }
}

bool GameTour::openShownRoom() {
  for (engine::Sprite* sprite : shownSprites()) {
    if (sprite->imageFile().starts_with(kThumbnailPrefix)) {
      tapOn(*sprite);
      // The tap ran frames, so the remaining pointers in the list may be stale.
      break;
    }
  }
  // Any screen other than level selection counts as opened; without a picture to tap the time runs
  // out and the answer is false.
  return waitUntil([] { return shownScreen() != kLevelSelection && !director().isInTransition(); }, kRoomOpensWithin);
}

const std::vector<GameTour::Room>& GameTour::rooms() {
  if (discovered_) return rooms_;
  // Set before the search, so a search that found no room is not repeated.
  discovered_ = true;
  for (int page = Level_screen::kFirstRoom; page <= kMostPages; ++page) {
    pageTo(page);
    const engine::Sprite* next = findSprite(kNextArrow);
    // Must be read before the room is opened, since the arrow belongs to the scene that opening
    // replaces.
    const bool last = !next || next->opacity() == Level_screen::kDimmedOpacity;
    if (openShownRoom()) {
      rooms_.push_back({page, shownScreen()});
      leaveRoom();
    } else {
      // A picture that opens nothing keeps the screen busy a while.
      wait(Level_screen::kChosenSeconds);
    }
    // If the way back failed, there is no level selection left to page through.
    if (last || shownScreen() != kLevelSelection) break;
  }
  return rooms_;
}

bool GameTour::enter(const Room& room) {
  pageTo(room.page);
  // The page must open the same layer class as when the rooms were found.
  return openShownRoom() && shownScreen() == room.layer;
}

void GameTour::leaveRoom() {
  // A room that animates on its own drops keys meanwhile; a child presses again.
  for (int press = 0; press < kMostBackPresses; ++press) {
    session_.keyReleased(engine::EventDispatcher::kBackKey);
    // Each press gets a second to bring up the loading screen; after twenty presses the loop gives
    // up.
    if (waitUntil([] { return shownScreen() == kLoading; }, 1.0)) break;
  }
  waitForScreen(kLevelSelection, SplashScreenForLevel::kStaySeconds + SplashScreenForLevel::kFadeSeconds + 1.0);
}

bool GameTour::returnToLevelSelection() {
  waitUntil([] { return !director().isInTransition(); }, 20);
  const std::string screen = shownScreen();
  if (screen == kSplash) waitForScreen(kTitle, SplashScreen::kShowSeconds + 1.0);
  // The screen is read again here, so a game found at the splash goes on from the title it has
  // just reached.
  if (shownScreen() == kTitle) {
    roundTripThroughTitle();
  } else if (shownScreen() != kLoading && shownScreen() != kLevelSelection) {
    leaveRoom();
  }
  return waitForScreen(kLevelSelection, SplashScreenForLevel::kStaySeconds + SplashScreenForLevel::kFadeSeconds + 1.0);
}

void GameTour::pickUpAndHold(int which) {
  const std::vector<engine::Sprite*> sprites = shownSprites();
  if (sprites.empty()) return;
  // The number wraps around: with 5 sprites shown, 7 picks index 2.
  const engine::Vec2 at = centreOf(*sprites[static_cast<std::size_t>(which) % sprites.size()]);
  session_.touch(Phase::Began, at);
  for (int step = 1; step <= 30; ++step) {
    // Sideways the offset climbs from 10 to 60 and drops back to 0 at each seventh step, while y
    // falls by 1 a step; step 30 ends at 20, -30. No end of the touch is sent, so the finger stays
    // down.
    session_.touch(Phase::Moved, at + engine::Vec2{static_cast<float>(step % 7) * 10, -static_cast<float>(step)});
    wait(1.0 / engine::kFramesPerSecond);
  }
}

bool GameTour::visitEverything(int visit, const std::function<void()>& atLevelSelection) {
  for (const Room& room : rooms()) {
    if (!enter(room)) return false;
    pickUpAndHold(visit);
    leaveRoom();
    // Sent only after the room is left, so the room goes away while something is still held. The
    // finger must be up before the next room is opened.
    session_.touch(Phase::Ended, kDesignCentre);
    atLevelSelection();
  }
  roundTripThroughTitle();
  atLevelSelection();
  return true;
}

// If the rooms are not known yet, this call plays the game to find them and needs level selection
// on show.
std::set<std::string> GameTour::everyScreen() {
  std::set<std::string> all{kSplash, kTitle, kLoading, kLevelSelection};
  for (const Room& room : rooms()) all.insert(room.layer);
  return all;
}

std::size_t GameTour::picturesInPack() {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(PELLINQUA_DEFAULT_ASSETS)) {
    count += entry.path().extension() == ".png";
  }
  return count;
}

GameTour::Footprint GameTour::footprint() {
  // The session's own records grow with every call; only the game's memory counts.
  session_.bridge().take();
  // Replayed in order on the set kept since the last call: starting loops 4 and 5 and stopping 4
  // leaves one. A stop for an effect that did not loop changes nothing.
  for (const auto& call : session_.audio().take()) {
    if (call.op == "effect" && call.loop) loopedEffects_.insert(call.id);
    if (call.op == "stop") loopedEffects_.erase(call.id);
    if (call.op == "stopAll") loopedEffects_.clear();
  }
  // Braces evaluate from left to right, so the heap is read last.
  return {engine::Node::liveCount(), engine::TextureCache::instance().size(), loopedEffects_.size(), heapInUse()};
}

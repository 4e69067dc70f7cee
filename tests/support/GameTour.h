#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "SceneSearch.h"
#include "hosts/headless/HeadlessSession.h"

// Walks the game as a child would, on the virtual clock: from the launch through
// the menus to level selection, and into each room by paging to it and tapping
// its picture. Rooms are found that way, never by name, so a room that opens
// later is on the tour without a word changed here.
class GameTour : public SceneSearch {
 public:
  struct Room {
    int page;           // its place in level selection, from 1
    std::string layer;  // the class of the room's layer
  };
  // What the game holds at one moment: a leak shows as growth in one of these.
  struct Footprint {
    std::size_t nodes;          // every node alive, in a scene or not
    std::size_t textures;       // pictures held
    std::size_t loopedEffects;  // looped effects started and not stopped
    std::size_t heapBytes;      // memory in use on the heap
  };

  static constexpr const char* kSplash = "SplashScreen";
  static constexpr const char* kTitle = "MainScreen";
  static constexpr const char* kLoading = "SplashScreenForLevel";
  static constexpr const char* kLevelSelection = "Level_screen";

  explicit GameTour(HeadlessSession& session) : session_(session) {}

  void tapOn(const engine::Node& node);

  // Frames for this long, noting each scene.
  void wait(double seconds);
  // Frames until `done` holds, at most `maxSeconds`; whether it held.
  bool waitUntil(const std::function<bool()>& done, double maxSeconds);
  // Until `screen` is shown and no fade runs.
  bool waitForScreen(const std::string& screen, double maxSeconds = 12.0);

  // Launch to level selection through the splash, the title and the loading screen.
  void launchToLevelSelection();
  // Level selection's home button, then the title's play button, back to level selection.
  void roundTripThroughTitle();
  // The rooms level selection opens, found once by opening each page in turn.
  const std::vector<Room>& rooms();
  // From settled level selection: pages to the room and opens it; whether it opened.
  bool enter(const Room& room);
  // From a room: the back key, the loading screen, level selection.
  void leaveRoom();
  // From wherever the game is, by the shortest way a child would take; whether it got there.
  bool returnToLevelSelection();

  // Picks up the shown sprite numbered `which` (modulo their count), moves it a
  // little and keeps holding it.
  void pickUpAndHold(int which);
  // Each room once, something held as the back key leaves it, then the title and
  // back; `atLevelSelection` runs at each return to level selection. Whether every
  // room opened.
  bool visitEverything(int visit, const std::function<void()>& atLevelSelection);
  // Runs after every frame the tour advances.
  void setFrameObserver(std::function<void()> observer) { observer_ = std::move(observer); }

  // Every screen and room shown so far, as the tour or anything else ran frames.
  const std::set<std::string>& seen() const { return seen_; }
  // Call once a frame or more often, so that each scene change is counted.
  void noteShownScreen();
  // Scene changes noticed so far, the first scene included.
  std::size_t sceneChanges() const { return sceneChanges_; }
  std::set<std::string> everyScreen();

  // The most pictures the game can hold: one for each picture in the pack.
  static std::size_t picturesInPack();
  // Reads (and empties) the audio and bridge records since the last call, so keep to one reader.
  Footprint footprint();

 private:
  void pageTo(int page);
  bool openShownRoom();

  HeadlessSession& session_;
  std::set<std::string> seen_;
  std::uint64_t lastScene_ = 0;
  std::size_t sceneChanges_ = 0;
  std::vector<Room> rooms_;
  bool discovered_ = false;
  std::set<unsigned> loopedEffects_;
  std::function<void()> observer_;
};

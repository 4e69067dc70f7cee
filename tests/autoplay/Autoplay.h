#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DriverHands.h"
#include "hosts/headless/DriverSession.h"

// The whole game played as a child plays it, through the driver: the splash, the
// title screen, the loading screen, level selection paged to its end, every room
// it shows cleaned to its finished state and left through its settings panel.
// Each step checks what the screen shows. Rooms are found by paging, never listed.
class Autoplay {
 public:
  struct RoomVisit {
    int page = 0;
    std::string roomClass;  // empty when the page's picture opened nothing
    bool finished = false;
    double seconds = 0;    // virtual time from the room on screen to clean
    int touches = 0;       // fingers put down (a tap is one)
    std::string endState;  // what the room shows once clean (`shownState`)
  };
  // Cleans the room of class `roomClass` on screen through `run`; true when it ended finished.
  using Cleaner = std::function<bool(const std::string& roomClass, const DriverHands::Run& run)>;

  // `transcript`: a file to record every command line in, for a replay; "" for none.
  explicit Autoplay(Cleaner cleaner, const std::string& transcript = "");

  // From the launch to level selection after the last room; one visit per page.
  std::vector<RoomVisit> playTheWholeGame();
  // From the launch into the room of level selection's page `page` and out again.
  RoomVisit playPage(int page);
  // The visits as a small Markdown table.
  static std::string table(const std::vector<RoomVisit>& visits);

 private:
  DriverHands::json execute(const std::string& line);
  // Waits until `wanted` runs and no fade does, with input on; a test failure otherwise.
  void expectScreen(const std::string& wanted, double maxSeconds);
  void launchToLevelSelection();
  // Pages level selection on from the room it shows to `page`; false when it cannot go that far.
  bool pageTo(int page);
  bool canPageOn();
  RoomVisit visit(int page);
  void leaveTheRoom();
  // Every sprite of the room as a child sees it: its picture, and its opacity
  // and tag while it shows on screen. The probe, which goes where fingers last went, is left out.
  std::string shownState();

  Cleaner cleaner_;
  DriverSession driver_{HeadlessSession::Options{}};
  std::unique_ptr<std::ofstream> transcript_;
  int touches_ = 0;
  DriverHands hands_;
};

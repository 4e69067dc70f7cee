/*
 * Plays the game by sending text commands to the headless driver and reading its JSON replies.
 * Commands given through `hands_` arrive in `execute`, which records the line, counts touches and
 * passes it on. A full run launches the game, then pages to a room, opens it, lets the cleaner
 * work, notes what is shown and leaves, until there is no further page. One driver session lasts
 * throughout, so each step starts on the screen the step before left behind. Time passes through
 * wait and frame commands, and the seconds reported are the driver's own.
 */
#include "Autoplay.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

#include "engine/FileNames.h"
#include "menus/Level_screen.h"
#include "menus/MenusLayout.h"
#include "menus/SettingPanel.h"
#include "shell/DesignGrid.h"

using json = DriverHands::json;

namespace {

using MenusLayout::LevelSelection::kNextArrow;
using MenusLayout::LevelSelection::kThumbnailPrefix;
using MenusLayout::Title::kPlayButton;
// Item 1 of the panel is the settings button itself and item 2 leaves the room.
const std::string kSettingsButton = engine::numberedFile(MenusLayout::Settings::kItemFormat, 1);
const std::string kLeaveItem = engine::numberedFile(MenusLayout::Settings::kItemFormat, 2);
// The waiting loops add this to their clock while sending a literal "wait 0.1", so the two must be
// changed together.
constexpr double kStep = 0.1;

// Counts commands that put a finger down. "down 10 20" is a touch, while the "move" and "up" that
// follow are not, so a press, slide and lift counts once.
bool isTouch(const std::string& line) {
  for (const char* command : {"down ", "tap ", "drag "}) {
    if (line.rfind(command, 0) == 0) return true;
  }
  return false;
}

// The picture level selection shows: the one sprite whose image names a room.
json thumbnail(const json& n) {
  // The default null covers nodes without an image. The search goes depth first and returns the
  // first match, or null when no picture fits.
  if (n.value("image", json()).is_string() && n["image"].get<std::string>().rfind(kThumbnailPrefix, 0) == 0) return n;
  for (const json& child : n.value("children", json::array())) {
    if (json found = thumbnail(child); !found.is_null()) return found;
  }
  return nullptr;
}

}  // namespace

// `hands_` is the last member, so the driver, the transcript pointer and the touch count exist
// before a command can come through it.
Autoplay::Autoplay(Cleaner cleaner, const std::string& transcript)
    : cleaner_(std::move(cleaner)), hands_([this](const std::string& line) { return execute(line); }) {
  if (!transcript.empty()) transcript_ = std::make_unique<std::ofstream>(transcript);
}

json Autoplay::execute(const std::string& line) {
  if (transcript_) *transcript_ << line << '\n';
  touches_ += isTouch(line);
  return json::parse(driver_.execute(line));
}

void Autoplay::expectScreen(const std::string& wanted, double maxSeconds) {
  // Polls until the wanted scene runs and no fade does, or the time is up: 3 seconds allow about
  // 30 waits. The checks after the loop do not stop the caller, which goes on even after a
  // failure.
  for (double t = 0; t < maxSeconds && (hands_.scene() != wanted || hands_.inTransition()); t += kStep) {
    hands_.run("wait 0.1");
  }
  EXPECT_EQ(hands_.scene(), wanted) << "at " << hands_.run("time")["t"] << " s";
  EXPECT_FALSE(hands_.inTransition()) << wanted;
  EXPECT_TRUE(hands_.inputEnabled()) << "input stays off on " << wanted;
}

void Autoplay::launchToLevelSelection() {
  hands_.run("launch");
  EXPECT_EQ(hands_.scene(), "SplashScreen");
  expectScreen("MainScreen", 5);
  hands_.run("wait 1.0");
  hands_.tapOn(kPlayButton);
  expectScreen("SplashScreenForLevel", 3);
  expectScreen("Level_screen", 10);
}

bool Autoplay::canPageOn() { return hands_.node(kNextArrow)["opacity"] == Level_screen::kActiveOpacity; }

bool Autoplay::pageTo(int page) {
  // Level selection has to settle before its state and arrow are read.
  hands_.run("wait " + std::to_string(Level_screen::kSettlingSeconds + kStep));
  // The page shown is read once and then counted up with each tap: from page 1 to page 3 takes two
  // taps. Paging goes forwards only, and the check at the end compares the count with the game's
  // own.
  for (int shown = hands_.run("state")["state"]["level_count"]; shown < page; ++shown) {
    if (!canPageOn()) return false;
    hands_.tapOn(kNextArrow);
    hands_.run("wait " + std::to_string(Level_screen::kPagingSeconds + kStep));
  }
  EXPECT_EQ(hands_.run("state")["state"]["level_count"], page);
  return true;
}

Autoplay::RoomVisit Autoplay::visit(int page) {
  RoomVisit visit;
  visit.page = page;
  hands_.run(DriverHands::at("tap", DriverHands::centre(thumbnail(hands_.run("tree")["tree"]))));
  const double waited = Level_screen::kRoomDelaySeconds + Level_screen::kRoomFadeSeconds + kStep;
  // Still choosing, or fading into the room.
  for (double t = 0; t < waited && (hands_.scene() == "Level_screen" || hands_.inTransition()); t += kStep) {
    hands_.run("wait 0.1");
  }
  // Still on level selection after the longest wait means that the picture opened nothing. The
  // empty room class records this.
  if (hands_.scene() == "Level_screen") return visit;
  visit.roomClass = hands_.scene();
  expectScreen(visit.roomClass, Level_screen::kRoomFadeSeconds + 1);
  // The clock starts after the fade, so `seconds` covers the cleaning alone.
  const double start = hands_.run("time")["t"];
  const int touchesBefore = touches_;
  visit.finished = cleaner_(visit.roomClass, hands_.runner());
  visit.seconds = hands_.run("time")["t"].get<double>() - start;
  visit.touches = touches_ - touchesBefore;
  EXPECT_TRUE(visit.finished) << visit.roomClass << " was not finished";
  expectScreen(visit.roomClass, 5);
  // Must be read before leaving, while the room's tree is still the one on screen.
  visit.endState = shownState();
  leaveTheRoom();
  return visit;
}

std::string Autoplay::shownState() {
  std::ostringstream out;
  const std::function<void(const json&)> walk = [&](const json& n) {
    if (n["class"] == "SettingPanel") return;
    if (n["type"] == "Sprite" && n["image"].is_string() && n["image"] != "CommonDummy.png") {
      const DriverHands::Point c = DriverHands::centre(n);
      const bool onScreen =
          c.x >= 0 && c.x <= kLandscapeDesignSize.width && c.y >= 0 && c.y <= kLandscapeDesignSize.height;
      // A sprite off the screen, hidden, scaled to 0 or at opacity 0 adds just its picture name,
      // so its leftover tag or opacity cannot make two end states differ.
      const bool shows = n["shown"] == true && onScreen && n["sx"].get<double>() != 0 && n["opacity"] != 0;
      out << n["image"].get<std::string>();
      if (shows) out << " opacity " << n["opacity"] << " tag " << n["tag"];
      out << '\n';
    }
    for (const json& child : n.value("children", json::array())) walk(child);
  };
  walk(hands_.run("tree")["tree"]);
  return out.str();
}

void Autoplay::leaveTheRoom() {
  hands_.tapOn(kSettingsButton);
  // The panel takes one tap per busy spell; its items slide out meanwhile.
  hands_.run("wait " + std::to_string(SettingPanel::kTapBusySeconds + kStep));
  // The item must have come to rest, or the tap could land where it no longer is.
  EXPECT_EQ(hands_.node(kLeaveItem)["actions"], 0) << "the leave item is still moving";
  EXPECT_EQ(hands_.node(kSettingsButton)["opacity"], SettingPanel::kOpenOpacity) << "the panel did not open";
  hands_.tapOn(kLeaveItem);
  expectScreen("SplashScreenForLevel", 3);
  expectScreen("Level_screen", 10);
}

Autoplay::RoomVisit Autoplay::playPage(int page) {
  launchToLevelSelection();
  if (!pageTo(page)) {
    ADD_FAILURE() << "level selection has no page " << page;
    return {};
  }
  return visit(page);
}

std::vector<Autoplay::RoomVisit> Autoplay::playTheWholeGame() {
  std::vector<RoomVisit> visits;
  launchToLevelSelection();
  for (int page = 1; pageTo(page); ++page) {
    visits.push_back(visit(page));
    // If the room could not be left, further paging would act on the wrong screen. The visits so
    // far are still returned.
    if (hands_.scene() != "Level_screen") break;
  }
  return visits;
}

std::string Autoplay::table(const std::vector<RoomVisit>& visits) {
  std::ostringstream out;
  out << "| page | room | finished | virtual seconds | touches |\n|---|---|---|---|---|\n";
  for (const RoomVisit& v : visits) {
    out << "| " << v.page << " | " << (v.roomClass.empty() ? "(does not open)" : v.roomClass) << " | "
        << (v.finished ? "yes" : "no") << " | " << std::fixed << std::setprecision(1) << v.seconds << " | " << v.touches
        << " |\n";
  }
  return out.str();
}

/*
 * Cleans a room without knowing it, by trying the props in the scene tree and watching what
 * changes. `clean` works in rounds: `tryToPick` presses a prop, and whatever follows the finger is
 * carried to the bin or rubbed over targets; taps are tried once picking changes nothing. Progress
 * is judged by comparing `signature` before and after. `finger_` carries the finger's place from
 * one step to the next, so `pickUp` has to come before the bin or rubbing steps. `cheered_` and
 * `spent_` remember finished and useless props between rounds.
 */
#include "GenericChild.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "shell/DesignGrid.h"

namespace {

constexpr const char* kProbe = "CommonDummy.png";
constexpr const char* kRing = "Round_Indication.png";
constexpr const char* kBin = "KV_Dustbin.png";
// The burst that cheers a finished tool.
constexpr const char* kBurst = "ToolComplete.plist";
constexpr double kScreenWidth = kLandscapeDesignSize.width, kScreenHeight = kLandscapeDesignSize.height;
// The least opacity at which a prop is tried: 252 is refused as still faded, 253 is accepted.
constexpr int kPickThreshold = 253;
constexpr int kMaxRounds = 8;
constexpr double kWatchSeconds = 3.0;
constexpr int kMovesPerLook = 8;
constexpr int kStillLooks = 2;
// Looks come every 8 moves, so rubbing one target ends after at most 188 looks, or 1504 moves.
constexpr int kMaxRubMoves = 1500;
constexpr double kNudge = 6;
// Where a finger that picked nothing is lifted: off the screen, on no prop.
constexpr DriverHands::Point kAway{-50, -50};

using json = DriverHands::json;

bool onScreen(DriverHands::Point p) { return p.x >= 0 && p.x <= kScreenWidth && p.y >= 0 && p.y <= kScreenHeight; }

std::string imageOf(const json& n) { return n["image"].is_string() ? n["image"].get<std::string>() : ""; }

// Every node below `n` in drawing order, the settings panel's left out.
void walk(const json& n, const std::function<void(const json&)>& visit) {
  // Returning before the children are visited leaves out the whole panel, so the child cannot
  // press its way out of the room.
  if (n["class"] == "SettingPanel") return;
  visit(n);
  for (const json& child : n.value("children", json::array())) walk(child, visit);
}

bool isBackground(const json& n) {
  // Entries 2 and 3 of the box are width and height. A picture covering the screen both ways is
  // taken as scenery.
  return n["wbox"][2].get<double>() >= kScreenWidth && n["wbox"][3].get<double>() >= kScreenHeight;
}

}  // namespace

std::vector<GenericChild::Sprite> GenericChild::props() {
  std::vector<Sprite> found;
  walk(run("tree")["tree"], [&](const json& n) {
    const std::string image = imageOf(n);
    if (n["type"] != "Sprite" || image.empty() || image == kProbe || image == kRing || isBackground(n)) return;
    const json& box = n["wbox"];
    found.push_back({n["id"], image, {n["wx"].get<double>(), n["wy"].get<double>()}, n});
    // A prop scaled to 0 has an empty box, so its centre stays at the node's own position.
    if (box[2].get<double>() > 0) found.back().centre = centre(n);
  });
  return found;
}

// Positions are left out on purpose to the comparison: a tool merely put back elsewhere is no
// progress. The scale is rounded to hundredths, so 0.499 and 0.501 both read 50.
std::string GenericChild::signature() {
  std::ostringstream out;
  for (const Sprite& s : props()) {
    const json& n = s.node;
    // What an action is changing (a pulse, a hint, an entry, a fade) is still on its way.
    if (n["actions"] != 0) continue;
    out << s.id << ':' << n["opacity"] << ',' << n["visible"] << ',' << s.image << ',' << n["tag"];
    out << ',' << std::lround(n["sx"].get<double>() * 100) << ';';
  }
  return out.str();
}

bool GenericChild::isPickable(const json& n) const {
  return n["shown"] == true && n["opacity"].get<int>() >= kPickThreshold && n["wbox"][2].get<double>() > 0;
}

void GenericChild::settle() {
  // Waits up to 5 seconds for input to come back, then half a second more for what follows.
  for (int i = 0; i < 50 && !inputEnabled(); ++i) run("wait 0.1");
  run("wait 0.5");
}

int GenericChild::pickUp(Point at) {
  finger_ = at;
  run(DriverHands::at("down", at));
  // The first move stays on the spot and gets a frame, so a jump made on being picked is over
  // before positions are noted.
  run(DriverHands::at("move", at));
  run("frames 1");
  std::map<int, Point> before;
  for (const Sprite& s : props()) before[s.id] = {s.node["wx"].get<double>(), s.node["wy"].get<double>()};
  finger_ = {at.x + kNudge, at.y + kNudge};
  run(DriverHands::at("move", finger_));
  run("frames 1");
  for (const Sprite& s : props()) {
    const auto was = before.find(s.id);
    if (was == before.end()) continue;
    const double dx = s.node["wx"].get<double>() - was->second.x, dy = s.node["wy"].get<double>() - was->second.y;
    // The held prop is the one that moved exactly as the finger did: from 200,150 to 206,156 for a
    // nudge of 6. One that drifts by another amount is passed over, and -1 means nothing followed.
    if (std::abs(dx - kNudge) < 0.01 && std::abs(dy - kNudge) < 0.01) return s.id;
  }
  return -1;
}

// A tool counts as lost once its node is gone or its position is off the screen.
bool GenericChild::isHeld(int held) {
  const json reply = runner()("node " + std::to_string(held));
  if (!reply["ok"].get<bool>()) return false;
  const Point before{reply["node"]["wx"].get<double>(), reply["node"]["wy"].get<double>()};
  return onScreen(before);
}

bool GenericChild::binComesIn() {
  const json bins = nodes(kBin);
  // A bin that is moving counts as well, since it may not have reached the screen yet. A room
  // without a bin gives false.
  return !bins.empty() && (bins[0]["actions"].get<int>() > 0 || onScreen(centre(bins[0])));
}

void GenericChild::intoTheBin() {
  run("wait 0.6");
  // The bin is looked up after the wait, because its place while sliding in would be out of date.
  const json bin = node(kBin);
  slide(finger_, centre(bin), 15);
  finger_ = centre(bin);
  run(at("up", finger_));
  run("frames 1");
  // The item hops in under the input lock; a new pick calls the bin straight back.
  settle();
}

std::string GenericChild::stateOf(int id) {
  const json reply = runner()("node " + std::to_string(id));
  // A removed target reads "gone" on each look, so it soon counts as still and the rubbing ends.
  if (!reply["ok"].get<bool>()) return "gone";
  std::ostringstream out;
  const std::function<void(const json&)> describe = [&](const json& n) {
    // A node with a running action is skipped together with its children, so a pulse does not pass
    // for progress.
    if (n["actions"] != 0) return;
    out << n["opacity"] << ',' << n["visible"] << ',' << imageOf(n) << ',' << n["tag"] << ','
        << std::lround(n["sx"].get<double>() * 100) << ';';
    for (const json& child : n.value("children", json::array())) describe(child);
  };
  describe(reply["node"]);
  return out.str();
}

bool GenericChild::rubOver(int held, const Sprite& target) {
  // Aims the probe, not the finger, at the target. If the probe is 40 left of the finger, a target
  // at x 500 needs the finger at 540.
  const Point on{target.centre.x - probeDx_, target.centre.y - probeDy_};
  slide(finger_, on, 12);
  finger_ = on;
  std::string last = stateOf(target.id);
  int still = 0;
  for (int moves = 0; moves < kMaxRubMoves && still < kStillLooks; moves += kMovesPerLook) {
    for (int i = 0; i < kMovesPerLook; ++i) {
      // Four moves make one cycle around the spot: 20,-8, then 20,8, then -20,-8, then -20,8. The
      // frame after each lets the game act on it.
      run(at("move", {on.x + (((moves + i) % 4 < 2) ? 20 : -20), on.y + ((moves + i) % 2 ? 8 : -8)}));
      run("frames 1");
    }
    // A tool that flies to its work by itself does it under the input lock.
    if (!inputEnabled()) settle();
    if (!isHeld(held)) return false;
    const std::string now = stateOf(target.id);
    // Any change sets the count back to 0, so the rubbing goes on while the target still responds
    // and stops after two unchanged looks in a row.
    still = now == last ? still + 1 : 0;
    last = now;
  }
  return true;
}

// The prop a ring stands over: the one whose centre lies nearest the ring's.
GenericChild::Sprite GenericChild::under(const json& ring, const std::vector<Sprite>& all) {
  const Point c = centre(ring);
  const Sprite* nearest = nullptr;
  double best = 0;
  for (const Sprite& s : all) {
    const double d = std::hypot(s.centre.x - c.x, s.centre.y - c.y);
    if (!nearest || d < best) nearest = &s, best = d;
  }
  // Keeps the ring's centre with the prop's id: the rubbing happens where the ring stands, while
  // the prop is watched for changes. With no props at all, the ring itself is the target.
  return nearest ? Sprite{nearest->id, nearest->image, c, nearest->node} : Sprite{ring["id"], kRing, c, ring};
}

void GenericChild::workWith(int held) {
  const json probe = node(kProbe);
  // The offset is measured while the tool is held and then reused for each target, so it relies on
  // the probe keeping its distance from the finger.
  probeDx_ = probe["wx"].get<double>() - finger_.x;
  probeDy_ = probe["wy"].get<double>() - finger_.y;
  std::set<int> worked;
  // Looks for rings again after each pass, as finishing one may light another. `worked` keeps a
  // ring from being taken twice, which also ends the loop.
  for (bool more = true; more;) {
    more = false;
    const std::vector<Sprite> all = props();
    std::vector<Sprite> targets;
    for (const json& ring : nodes(kRing)) {
      if (ring["shown"] == true && !worked.count(ring["id"])) {
        targets.push_back(under(ring, all));
        worked.insert(ring["id"].get<int>());
        more = true;
      }
    }
    // Without a ring to guide it, the child tries each prop on screen except the one in hand. This
    // pass happens once, since `more` stays false.
    if (targets.empty() && worked.empty()) {
      for (const Sprite& s : all) {
        if (s.id != held && onScreen(s.centre)) targets.push_back(s);
      }
    }
    for (const Sprite& target : targets) {
      if (!rubOver(held, target)) return;
    }
  }
  run(at("up", finger_));
  run("frames 1");
}

// Lifted away from what it touched: only a tap should press what reacts to one.
void GenericChild::liftAway() {
  finger_ = kAway;
  run(at("move", finger_));
  run(at("up", finger_));
  run("frames 1");
}

bool GenericChild::ringsShown() {
  for (const json& ring : nodes(kRing)) {
    if (ring["shown"] == true) return true;
  }
  return false;
}

bool GenericChild::tryToPick(int id) {
  if (spent_.count(id)) return false;
  const json now = runner()("node " + std::to_string(id));
  // The round's list of props was made before earlier picks, which may have removed, hidden or
  // moved this one, so its node is read afresh.
  if (!now["ok"].get<bool>() || !isPickable(now["node"]) || !onScreen(centre(now["node"]))) return false;
  const int held = pickUp(centre(now["node"]));
  if (held < 0) {
    liftAway();
    return false;
  }
  // Cheered for and lighting no ring: its work is done, and some rooms' dirt
  // comes back under a tool worked on once more.
  if (cheered_.count(held) && !ringsShown()) {
    spent_.insert(held);
    liftAway();
    return false;
  }
  const std::string before = signature();
  const std::size_t bursts = nodes(kBurst).size();
  if (binComesIn()) {
    intoTheBin();
  } else {
    workWith(held);
  }
  settle();
  // More burst nodes than before the work means that the tool was cheered for.
  if (nodes(kBurst).size() > bursts) cheered_.insert(held);
  // Work that changed nothing marks the prop as spent, and later rounds then skip it.
  if (signature() == before) spent_.insert(held);
  return true;
}

bool GenericChild::tapChangesSomething() {
  for (const Sprite& s : props()) {
    const json now = runner()("node " + std::to_string(s.id));
    if (!now["ok"].get<bool>() || now["node"]["shown"] != true || !onScreen(centre(now["node"]))) continue;
    // Taken anew before each tap, so a change is credited to the right one. The first tap that
    // works ends the search, and picking gets another round.
    const std::string before = signature();
    run(at("tap", centre(now["node"])));
    settle();
    if (signature() != before) return true;
  }
  return false;
}

bool GenericChild::clean() {
  // First the child watches the room come in: tools, trays and bins arrive late.
  run("wait " + std::to_string(kWatchSeconds));
  for (int round = 0; round < kMaxRounds; ++round) {
    settle();
    const std::string before = signature();
    for (const Sprite& s : props()) tryToPick(s.id);
    run("wait 1.0");
    // Taps are tried only after a round of picking without change. The room counts as clean when
    // neither changes anything; eight rounds without reaching that give false.
    if (signature() == before && !tapChangesSomething()) return true;
  }
  return false;
}

/*
 * Answers one line of text with one line of JSON. execute splits the line, finds the command in a
 * table, checks the number of arguments and calls the handler, which checks their values and then
 * acts on the headless session or reads the engine's state. Handlers refuse by throwing
 * CommandError, which execute turns into a reply with ok false, so they need no error paths of
 * their own. The game clock is moved on by wait, frames, tap and drag, whose replies carry the
 * time reached.
 */
#include "hosts/headless/DriverSession.h"

#include <cmath>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/Director.h"
#include "engine/DrawingOrder.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/RecordingAudio.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/View.h"
#include "hosts/common/NodeJson.h"
#include "hosts/common/NumberText.h"
#include "shell/GameState.h"

using json = nlohmann::ordered_json;
using Phase = engine::EventDispatcher::TouchPhase;

namespace {

// A bad argument: its message becomes the reply's error.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One instance shared by all sessions, made at first use, so it can be set before any session
// exists. It stays empty until setScreenshotter fills it.
DriverSession::Screenshotter& screenshotter() {
  static DriverSession::Screenshotter instance;
  return instance;
}

// A refusal quotes at most this much of the bad input, so that a huge line gets a
// short reply; what is left out is said.
constexpr std::size_t kMostQuotedBytes = 80;

// Cut where a character begins, so that a cut UTF-8 text stays UTF-8.
std::string shown(const std::string& text, bool quoted) {
  const std::string mark = quoted ? "\"" : "";
  std::string out = mark;
  if (text.size() <= kMostQuotedBytes) return out.append(text).append(mark);
  // Bytes of the form 10xxxxxx continue a character. With a four-byte character at bytes 77 to 80,
  // end steps back from 80 to 77 and the whole character is left out. The bound of three steps
  // also stops the loop in a long run of stray continuation bytes.
  std::size_t end = kMostQuotedBytes;
  // A character takes at most four bytes.
  while (end + 3 > kMostQuotedBytes && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return out.append(text, 0, end)
      .append("...")
      .append(mark)
      .append(" (cut to its first " + std::to_string(end) + " of " + std::to_string(text.size()) + " bytes)");
}

// Infinities are numbers out of every range: the callers' range checks say so.
double number(const std::string& text, const char* what) {
  const std::optional<double> value = NumberText::decimal(text);
  // NaN has to be stopped here: comparisons with it are false, so it would slip through the range
  // checks that catch infinity.
  if (!value || std::isnan(*value)) throw CommandError(std::string(what) + " is not a number: " + shown(text, true));
  return *value;
}

// Design points far outside the window are still touches, but one beyond this
// would carry a held tool out to where positions stop being numbers.
constexpr long long kMaxCoordinate = 100000;
// Android's key codes, with room to spare.
constexpr long long kMaxKeyCode = 65535;

// Both limits are allowed themselves. Checking the double before point narrows it to float means
// that infinity and huge values are refused with their own text quoted.
double coordinate(const std::string& text, const char* what) {
  const double value = number(text, what);
  if (std::abs(value) > static_cast<double>(kMaxCoordinate)) {
    const std::string limit = std::to_string(kMaxCoordinate);
    throw CommandError(std::string(what) + " is out of range: " + shown(text, true) + " (a coordinate lies from -" +
                       limit + " to " + limit + ")");
  }
  return value;
}

// Braces evaluate from left to right, so when both values are bad the reply names x.
engine::Vec2 point(const std::string& x, const std::string& y, const char* xName, const char* yName) {
  return {static_cast<float>(coordinate(x, xName)), static_cast<float>(coordinate(y, yName))};
}

long long whole(const std::string& text, const char* what) {
  const std::optional<long long> value = NumberText::whole(text);
  if (!value) throw CommandError(std::string(what) + " is not a whole number: " + shown(text, true));
  return *value;
}

// One command advances at most an hour of game time, so a slip of the finger
// (wait 1e9) cannot hang a test run.
constexpr long long kMaxFramesPerCommand = 3600 * engine::kFramesPerSecond;

// Hands the count back unchanged so that it can wrap an argument. Zero is allowed and advances
// nothing.
long long checkedFrames(long long frames) {
  if (frames < 0) throw CommandError("time cannot go backwards");
  if (frames > kMaxFramesPerCommand) throw CommandError("one command advances at most 3600 seconds");
  return frames;
}

// The limits come before the rounding because llround has no meaningful result for infinity or a
// value beyond long long. At 60 frames a second, 0.1 seconds is 6 frames, while 0.004 is 0.24 of a
// frame and rounds to 0.
long long framesFor(double seconds) {
  if (seconds < 0) throw CommandError("a time cannot be negative");
  if (seconds > 3600) throw CommandError("one command advances at most 3600 seconds");
  return checkedFrames(std::llround(seconds * static_cast<double>(engine::kFramesPerSecond)));
}

// Searches depth first, a parent before its children. A null root gives null, so a caller may pass
// a scene that does not exist at the moment.
const engine::Node* findById(const engine::Node* root, std::uint64_t id) {
  if (!root) return nullptr;
  if (root->id() == id) return root;
  for (const engine::Node* child : root->children()) {
    if (const engine::Node* found = findById(child, id)) return found;
  }
  return nullptr;
}

// Replies echo their command's text, and JSON must be UTF-8: a line that is not is
// refused whole, shown with its bad bytes replaced.
std::string dump(const json& reply) { return reply.dump(-1, ' ', false, json::error_handler_t::replace); }

// Serialises the text only to see whether it can be done: dump without a handler is strict and
// throws type_error on bad UTF-8, unlike the replacing dump above.
bool isUtf8(const std::string& text) {
  try {
    (void)json(text).dump();
    return true;
  } catch (const json::type_error&) {
    return false;
  }
}

// Goes through the replacing dump, so even a line that is not UTF-8 can be quoted in the message.
std::string refusal(const std::string& error) { return dump({{"ok", false}, {"error", error}}); }

// Any run of white space separates words, so a carriage return at the end of the line vanishes and
// a blank line gives no words.
std::vector<std::string> split(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace

// session_ refers to what owned_ holds, so owned_ has to be declared, and thus initialised, before
// it.
DriverSession::DriverSession(const HeadlessSession::Options& options)
    : owned_(std::make_unique<HeadlessSession>(options)), session_(*owned_) {}

// Works on a session that belongs to the caller, which must keep it alive longer than this object;
// owned_ stays empty.
DriverSession::DriverSession(HeadlessSession& session) : session_(session) {}

void DriverSession::setScreenshotter(Screenshotter shooter) { screenshotter() = std::move(shooter); }

// Each entry holds the handler and the least and greatest number of arguments. Handlers index
// their arguments without a check because execute has already compared the count with these
// numbers, so a handler that reads another argument needs its entry changed too. Where the two
// numbers differ, the last argument is optional.
const std::map<std::string, DriverSession::Command>& DriverSession::commands() {
  static const std::map<std::string, Command> table = {
      {"launch", {&DriverSession::launch, 0, 0}},
      {"wait", {&DriverSession::wait, 1, 1}},
      {"frames", {&DriverSession::frames, 1, 1}},
      {"down", {&DriverSession::down, 2, 3}},
      {"move", {&DriverSession::move, 2, 3}},
      {"up", {&DriverSession::up, 2, 3}},
      {"tap", {&DriverSession::tap, 2, 2}},
      {"drag", {&DriverSession::drag, 5, 6}},
      {"key", {&DriverSession::key, 1, 1}},
      {"background", {&DriverSession::background, 0, 0}},
      {"foreground", {&DriverSession::foreground, 0, 0}},
      {"scene", {&DriverSession::scene, 0, 0}},
      {"tree", {&DriverSession::tree, 0, 0}},
      {"find", {&DriverSession::find, 1, 1}},
      {"node", {&DriverSession::node, 1, 1}},
      {"state", {&DriverSession::state, 0, 0}},
      {"audio", {&DriverSession::audio, 0, 0}},
      {"bridge", {&DriverSession::bridge, 0, 0}},
      {"exitdialog", {&DriverSession::exitDialog, 1, 1}},
      {"screenshot", {&DriverSession::screenshot, 1, 1}},
      {"time", {&DriverSession::time, 0, 0}},
      {"quit", {&DriverSession::quit, 0, 0}},
  };
  return table;
}

// Each path returns one reply, including those for blank, unknown and failing commands, since a
// client waits for one line per command.
std::string DriverSession::execute(const std::string& line) {
  // Comes first because later replies echo parts of the line.
  if (!isUtf8(line)) return refusal("the line is not UTF-8 text: " + shown(line, false));
  std::vector<std::string> words = split(line);
  if (words.empty()) return refusal("empty command");
  const std::string name = words.front();
  auto found = commands().find(name);
  if (found == commands().end()) return refusal("unknown command: " + shown(name, false));
  Args args(words.begin() + 1, words.end());
  // File names may hold spaces: these commands take the rest of the line.
  if ((name == "find" || name == "screenshot") && !args.empty()) {
    // For "screenshot my shot.png" the words after the name are replaced by the single argument
    // "my shot.png", which then passes the count check. Spaces inside the name stay as typed,
    // those around it go. Without an argument this step is skipped and the count check refuses the
    // command.
    const std::size_t start = line.find_first_not_of(" \t", line.find(name) + name.size());
    std::string rest = line.substr(start);
    rest.erase(rest.find_last_not_of(" \t\r") + 1);
    args = {rest};
  }
  const Command& command = found->second;
  if (args.size() < command.minArgs || args.size() > command.maxArgs) {
    return refusal(name + ": wrong number of arguments");
  }
  // CommandError is itself a std::exception, so its handler must stand first; otherwise plain
  // refusals would read as failures.
  try {
    json reply = (this->*command.handler)(args);
    // The JSON type keeps insertion order, so ok leads the reply and the handler's fields follow.
    json out = {{"ok", true}};
    out.update(reply);
    return dump(out);
  } catch (const CommandError& error) {
    return refusal(name + ": " + error.what());
  } catch (const std::exception& error) {
    // Whatever went wrong, the client still gets its one line and the driver reads on.
    return refusal(name + ": failed: " + error.what());
  }
}

// The clock is read when this is called, so handlers advance the frames first and the reply gives
// the time after them.
json DriverSession::withTime(json reply) const {
  reply["t"] = engine::Director::instance().time();
  return reply;
}

json DriverSession::launch(const Args&) {
  // Only one launch per session: a second one is refused before it touches the running game.
  if (session_.launched()) throw CommandError("the game is already launched");
  session_.launch();
  return json::object();
}

json DriverSession::wait(const Args& args) {
  session_.advanceFrames(framesFor(number(args[0], "seconds")));
  return withTime(json::object());
}

json DriverSession::frames(const Args& args) {
  session_.advanceFrames(checkedFrames(whole(args[0], "frames")));
  return withTime(json::object());
}

// No device hands touches to an application in the background.
void DriverSession::requireForeground() const {
  // Thrown before any touch is sent, so a refused tap or drag does not leave a finger down.
  if (session_.inBackground()) throw CommandError("the game is in the background; send foreground first");
}

// Shared by down, move and up. All arguments are checked before the touch goes out, and a missing
// id means touch 0, so one finger needs no number.
json DriverSession::touchCommand(Phase phase, const Args& args) {
  const engine::Vec2 at = point(args[0], args[1], "x", "y");
  const long long id = args.size() > 2 ? whole(args[2], "touch id") : 0;
  if (id < 0 || id > 1000) throw CommandError("a touch id is a whole number from 0 to 1000");
  requireForeground();
  session_.touch(phase, at, static_cast<int>(id));
  return json::object();
}

json DriverSession::down(const Args& args) { return touchCommand(Phase::Began, args); }
json DriverSession::move(const Args& args) { return touchCommand(Phase::Moved, args); }
json DriverSession::up(const Args& args) { return touchCommand(Phase::Ended, args); }

// One frame passes with the finger down and one after it is lifted, so the game runs with each
// state and a tap moves the clock by two frames.
json DriverSession::tap(const Args& args) {
  const engine::Vec2 at = point(args[0], args[1], "x", "y");
  requireForeground();
  session_.touch(Phase::Began, at);
  session_.advanceFrames(1);
  session_.touch(Phase::Ended, at);
  session_.advanceFrames(1);
  return withTime(json::object());
}

// Sends a press, evenly spaced moves and a release. From 0,0 to 100,0 in 4 moves over 2 seconds,
// each move waits 0.5 seconds, or 30 frames, and lands at x 25, 50, 75 and 100. Without a time the
// moves follow each other with no frame between them.
json DriverSession::drag(const Args& args) {
  const engine::Vec2 from = point(args[0], args[1], "x1", "y1");
  const engine::Vec2 to = point(args[2], args[3], "x2", "y2");
  const long long steps = whole(args[4], "moves");
  // At least one move is needed, as the time is divided by this number below.
  if (steps < 1 || steps > kMaxFramesPerCommand) throw CommandError("a drag takes 1 to 216000 moves");
  const double seconds = args.size() > 5 ? number(args[5], "seconds") : 0.0;
  const long long framesBetween = framesFor(seconds / static_cast<double>(steps));
  // framesFor limits only one gap. Ten moves over 36000 seconds have gaps of 3600 seconds, each
  // allowed, but ten hours together, and that is refused here. The product cannot overflow, as
  // both factors are at most 216000.
  checkedFrames(framesBetween * steps);
  requireForeground();
  session_.touch(Phase::Began, from);
  for (long long i = 1; i <= steps; ++i) {
    session_.advanceFrames(framesBetween);
    // Counting from 1 leaves out the starting point, already sent by the press, and makes the last
    // fraction exactly 1.
    const float f = static_cast<float>(i) / static_cast<float>(steps);
    session_.touch(Phase::Moved, from + (to - from) * f);
  }
  session_.touch(Phase::Ended, to);
  return withTime(json::object());
}

// Takes the word back or a number, and sends only the release of the key.
json DriverSession::key(const Args& args) {
  const long long code = args[0] == "back" ? engine::EventDispatcher::kBackKey : whole(args[0], "key code");
  if (code < 0 || code > kMaxKeyCode) {
    throw CommandError("a key code is a whole number from 0 to " + std::to_string(kMaxKeyCode));
  }
  session_.keyReleased(static_cast<int>(code));
  return json::object();
}

json DriverSession::background(const Args&) {
  session_.enterBackground();
  return json::object();
}

json DriverSession::foreground(const Args&) {
  session_.returnToForeground();
  return json::object();
}

json DriverSession::scene(const Args&) { return NodeJson::sceneState(); }

json DriverSession::tree(const Args&) { return {{"tree", NodeJson::runningTree()}}; }

// Looks for an exact image file, particle file or class name in the running scene and lists the
// matches in drawing order. A node that matches in two ways is listed once, and no match gives an
// empty list, not an error.
json DriverSession::find(const Args& args) {
  json nodes = json::array();
  // No class name has a dot: a file is looked for without naming every node's class.
  const bool mayBeClass = args[0].find('.') == std::string::npos;
  if (const engine::Scene* running = engine::Director::instance().runningScene()) {
    engine::DrawingOrder::walk(*running, [&](const engine::Node& node) {
      const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
      const auto* emitter = dynamic_cast<const engine::ParticleSystem*>(&node);
      if ((sprite && sprite->imageFile() == args[0]) || (emitter && emitter->file() == args[0]) ||
          (mayBeClass && NodeJson::reportedClass(node) == args[0])) {
        nodes.push_back(NodeJson::describe(node, false));
      }
    });
  }
  return {{"nodes", nodes}};
}

json DriverSession::node(const Args& args) {
  const long long id = whole(args[0], "node id");
  auto& director = engine::Director::instance();
  const engine::Node* found = findById(director.runningScene(), static_cast<std::uint64_t>(id));
  // During a change of scenes the one on its way out can still be asked about; the running scene
  // is searched first.
  if (!found) found = findById(director.outgoingScene(), static_cast<std::uint64_t>(id));
  if (!found) throw CommandError("no node with id " + args[0]);
  return {{"node", NodeJson::describe(*found, true)}};
}

// Reports the game's globals under their own names, beside the design size and the director's
// input and pause flags.
json DriverSession::state(const Args&) {
  auto& director = engine::Director::instance();
  const engine::Size design = director.winSize();
  json globals = {{"Win_SizeX", Win_SizeX},
                  {"Win_SizeY", Win_SizeY},
                  {"My_ScreenSize", {My_ScreenSize.width, My_ScreenSize.height}},
                  {"isIphone5", isIphone5},
                  {"isIphone6", isIphone6},
                  {"I5_Width", I5_Width},
                  {"I5_Height", I5_Height},
                  {"isSoundOn", isSoundOn},
                  {"isBG_Sound", isBG_Sound},
                  {"level_count", level_count},
                  {"which_level", which_level}};
  return {{"state", globals},
          {"design", {design.width, design.height}},
          {"input", director.eventDispatcher().isEnabled()},
          {"paused", director.isPaused()}};
}

// The fields depend on the kind of call; a kind not handled below is still listed, with just its
// time and op.
json DriverSession::audio(const Args&) {
  json events = json::array();
  for (const auto& call : session_.audio().take()) {
    json e = {{"t", call.time}, {"op", call.op}};
    if (call.op == "music") {
      e["file"] = call.file;
      e["loop"] = call.loop;
    } else if (call.op == "volume") {
      e["value"] = call.value;
    } else if (call.op == "effect") {
      e.update({{"file", call.file},
                {"loop", call.loop},
                {"pitch", call.pitch},
                {"pan", call.pan},
                {"gain", call.gain},
                {"id", call.id}});
    } else if (call.op == "stop") {
      e["id"] = call.id;
    }
    events.push_back(e);
  }
  return {{"events", events}};
}

json DriverSession::bridge(const Args&) {
  json events = json::array();
  for (const auto& call : session_.bridge().take()) {
    json e = {{"t", call.time}, {"op", call.op}};
    // A negative code stands for a call without one, so the field is left out.
    if (call.code >= 0) e["code"] = call.code;
    events.push_back(e);
  }
  return {{"events", events}};
}

json DriverSession::exitDialog(const Args& args) {
  // Checked before the comparison below, which would otherwise take any other word as off.
  if (args[0] != "on" && args[0] != "off") throw CommandError("say on or off");
  session_.offerExitDialog(args[0] == "on");
  return json::object();
}

json DriverSession::screenshot(const Args& args) {
  // The longest path the system takes; a longer one is refused before it is tried,
  // so that the reply, which names the file, stays short.
  constexpr std::size_t kLongestPath = 4096;
  if (args[0].size() > kLongestPath) {
    throw CommandError("a file name has at most " + std::to_string(kLongestPath) + " bytes: " + shown(args[0], true));
  }
  if (!screenshotter()) throw CommandError("this driver was built without the renderer");
  // An empty text means the picture was saved; anything else is the reason and becomes the
  // refusal.
  const std::string error = screenshotter()(args[0]);
  if (!error.empty()) throw CommandError(error);
  return {{"file", args[0]}};
}

json DriverSession::time(const Args&) { return withTime(json::object()); }

// Only sets the flag, so this command still gets its reply; the loop that reads commands has to
// look at the flag before taking the next line.
json DriverSession::quit(const Args&) {
  quit_ = true;
  return json::object();
}

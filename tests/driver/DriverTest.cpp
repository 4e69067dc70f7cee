/*
 * Checks the headless driver at two levels: some tests start the real binary through a shell and
 * judge it by its output lines and exit status, others call a DriverSession inside this process.
 * The binary tests see only text, so options, pipes, full disks and malformed input are covered
 * there. The session tests build scenes directly in the engine, let a frame pass and then ask the
 * driver about them, which lets them keep hold of nodes and listeners between commands. The last
 * test covers the number parser by itself.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "hosts/common/NumberText.h"
#include "hosts/headless/DriverSession.h"
#include "shell/SoundPolicy.h"

using nlohmann::json;

namespace {

// Runs the driver binary on a script and returns its standard output lines. A
// launcher (a shell prefix ending in exec "$@") can set limits for the process.
std::vector<std::string> runDriver(const std::string& script, const std::string& options = "",
                                   const std::string& launcher = "") {
  // The process id keeps test processes running side by side apart. Within one process the name
  // repeats, so two runs must follow each other and not overlap.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("driver-test-" + std::to_string(::getpid()) + ".txt");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the driver opens it.
  std::ofstream(file, std::ios::binary) << script;
  // The launcher comes first so that its exec "$@" receives the driver and its options as
  // arguments. Standard error is dropped, which leaves only replies in the lines.
  const std::string command =
      launcher + " " + std::string(PELLINQUA_DRIVER) + " " + options + " --script " + file.string() + " 2>/dev/null";
  std::vector<std::string> lines;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    // A reply of up to 65534 characters and its newline fits in one read; a longer one would come
    // back as several entries and upset tests that count lines.
    char buffer[1 << 16];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
      std::string line(buffer);
      if (!line.empty() && line.back() == '\n') line.pop_back();
      lines.push_back(line);
    }
    // Waits for the driver to end, so the script is removed only after it was read. The exit
    // status is not passed on; when the pipe cannot be opened, callers see an empty list.
    pclose(pipe);
  }
  std::filesystem::remove(file);
  return lines;
}

TEST(DriverBinaryTest, LaunchReportsTheGlobalsAndTheLoopingMusic) {
  const auto lines = runDriver("launch\nwait 0.5\nstate\naudio\n");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], R"({"ok":true})");
  // 0.5 has an exact binary form, so plain equality will do; sums of sixtieths further down are
  // compared with a tolerance.
  EXPECT_EQ(json::parse(lines[1])["t"].get<double>(), 0.5);
  const json state = json::parse(lines[2])["state"];
  EXPECT_EQ(state["Win_SizeX"].get<float>(), 1024);
  EXPECT_EQ(state["I5_Width"].get<int>(), 44);
  EXPECT_TRUE(state["isBG_Sound"].get<bool>());
  const json events = json::parse(lines[3])["events"];
  // Only the first two events have a fixed place; more may follow. The assertion stops the test
  // before the indexing below can go past the end.
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0]["op"], "music");
  EXPECT_EQ(events[0]["file"], "MAIN SCRREN.mp3");
  EXPECT_EQ(events[0]["loop"], true);
  EXPECT_EQ(events[1]["op"], "volume");
  EXPECT_EQ(events[1]["value"].get<double>(), 0.5);
}

TEST(DriverBinaryTest, EveryLineIsOneJsonReplyWithOkFirstAndBadLinesDoNotStopIt) {
  const auto lines = runDriver(
      "bogus\nwait\nwait soon\nframes 1.5\ndown 1\nkey\nexitdialog maybe\nnode 999999\nwait 1e9\nframes -3\n"
      "drag 0 0 1 1 0\ndown 1 1 -2\ntime\n",
      "--size 2208x1242");
  // Thirteen commands, thirteen replies: the loop stops one short of the end and so takes the
  // twelve refusals, leaving the answer to "time" for the last check.
  ASSERT_EQ(lines.size(), 13u);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    const json reply = json::parse(lines[i]);
    // The raw text is compared because a parsed object no longer tells in which order its keys
    // came.
    EXPECT_EQ(lines[i].rfind(R"({"ok":false,"error":)", 0), 0u) << lines[i];
    EXPECT_FALSE(reply["error"].get<std::string>().empty());
  }
  EXPECT_NE(json::parse(lines[0])["error"].get<std::string>().find("bogus"), std::string::npos);
  // Still zero: none of the refused waits, frames or drags moved the clock.
  EXPECT_EQ(lines.back(), R"({"ok":true,"t":0.0})");
}

// Lines a careless client or a fuzzer sends, each with the one reply it must get;
// the driver reads on after every one of them.
TEST(DriverBinaryTest, MalformedLinesEachGetTheirOneReply) {
  const std::string absent = (std::filesystem::temp_directory_path() / "no such folder" / "shot.png").string();
  // The raw strings need the delimiter j because some messages contain )" themselves, which would
  // end a plain raw string early. Among the cases, 4294967302 is 2^32 + 6 and would turn into key
  // 6 if it were cut to 32 bits before the range check. The bytes \xe2\x82 begin a three-byte
  // character that never ends, and come back as one replacement character. 1e400 counts as
  // infinite and is refused, while 1e-400 counts as zero and is accepted without moving the clock,
  // so "time" still reads 0.0 at the end.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"launch", R"j({"ok":true})j"},
      {"\xff", R"j({"ok":false,"error":"the line is not UTF-8 text: \ufffd"})j"},
      {"bogus\xc3", R"j({"ok":false,"error":"the line is not UTF-8 text: bogus\ufffd"})j"},
      {"key \xfe", R"j({"ok":false,"error":"the line is not UTF-8 text: key \ufffd"})j"},
      {"node 1\xe2\x82", R"j({"ok":false,"error":"the line is not UTF-8 text: node 1\ufffd"})j"},
      {"screenshot /tmp/\xff.png",
       R"j({"ok":false,"error":"the line is not UTF-8 text: screenshot /tmp/\ufffd.png"})j"},
      {"", R"j({"ok":false,"error":"empty command"})j"},
      {"   ", R"j({"ok":false,"error":"empty command"})j"},
      {"\t\t", R"j({"ok":false,"error":"empty command"})j"},
      {"\r", R"j({"ok":false,"error":"empty command"})j"},
      {"key 4294967302", R"j({"ok":false,"error":"key: a key code is a whole number from 0 to 65535"})j"},
      {"key -1", R"j({"ok":false,"error":"key: a key code is a whole number from 0 to 65535"})j"},
      {"key 99999999999999999999",
       R"j({"ok":false,"error":"key: key code is not a whole number: \"99999999999999999999\""})j"},
      {"down 3e38 10",
       R"j({"ok":false,"error":"down: x is out of range: \"3e38\" (a coordinate lies from -100000 to 100000)"})j"},
      {"move 10 -1e300",
       R"j({"ok":false,"error":"move: y is out of range: \"-1e300\" (a coordinate lies from -100000 to 100000)"})j"},
      {"up nan 10", R"j({"ok":false,"error":"up: x is not a number: \"nan\""})j"},
      {"tap 10 inf",
       R"j({"ok":false,"error":"tap: y is out of range: \"inf\" (a coordinate lies from -100000 to 100000)"})j"},
      {"down 1e400 10",
       R"j({"ok":false,"error":"down: x is out of range: \"1e400\" (a coordinate lies from -100000 to 100000)"})j"},
      {"wait 1e400", R"j({"ok":false,"error":"wait: one command advances at most 3600 seconds"})j"},
      {"wait -1e400", R"j({"ok":false,"error":"wait: a time cannot be negative"})j"},
      {"wait nan", R"j({"ok":false,"error":"wait: seconds is not a number: \"nan\""})j"},
      {"wait 1e-400", R"j({"ok":true,"t":0.0})j"},
      {"drag 0 0 1 1 2 1e-400", R"j({"ok":true,"t":0.0})j"},
      {"drag 0 0 100001 0 2",
       R"j({"ok":false,"error":"drag: x2 is out of range: \"100001\" (a coordinate lies from -100000 to 100000)"})j"},
      {"screenshot /dev/full",
       R"j({"ok":false,"error":"screenshot: cannot write /dev/full: No space left on device"})j"},
      {"screenshot " + absent,
       R"j({"ok":false,"error":"screenshot: cannot write )j" + absent + R"j(: No such file or directory"})j"},
      {"down -100000 100000", R"j({"ok":true})j"},
      {"key 65535", R"j({"ok":true})j"},
      {"time", R"j({"ok":true,"t":0.0})j"},
  };
  std::string script;
  for (const auto& [line, reply] : cases) script += line + "\n";
  const auto lines = runDriver(script);
  // Replies are matched to cases by position, so one reply too many or too few would shift all
  // that follow; the count is settled first.
  ASSERT_EQ(lines.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].first);
    EXPECT_EQ(json::parse(lines[i]), json::parse(cases[i].second)) << lines[i];
  }
}

// The launcher ignores XFSZ, and an ignored signal stays ignored across exec. A write past the
// limit therefore fails with an error the driver can report, where the signal would otherwise kill
// it. The limit holds for regular files only, so the replies still come through the pipe.
TEST(DriverBinaryTest, AScreenshotThatRunsOutOfDiskLeavesNoFileBehind) {
  const std::filesystem::path shot =
      std::filesystem::temp_directory_path() / ("pellinqua-full-disk-" + std::to_string(::getpid()) + ".png");
  // A file left by an earlier process with the same id would make the check for its absence fail
  // wrongly.
  std::filesystem::remove(shot);
  // A file size limit of 512 bytes stands in for a full disk.
  const auto lines = runDriver("launch\nscreenshot " + shot.string() + "\ntime\n", "",
                               R"(sh -c 'ulimit -f 1; trap "" XFSZ; exec "$@"' sh)");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(json::parse(lines[1]),
            json({{"ok", false}, {"error", "screenshot: cannot write " + shot.string() + ": File too large"}}));
  EXPECT_FALSE(std::filesystem::exists(shot));
  // The driver reads on after the failed write, and the screenshot took no time on its clock.
  EXPECT_EQ(lines[2], R"({"ok":true,"t":0.0})");
}

// A reader that goes away (head, a client that crashed) ends the driver with
// status 1, as docs/driver.md promises, not by SIGPIPE.
TEST(DriverBinaryTest, AClosedPipeEndsTheDriverWithStatusOne) {
  // "yes" never runs out of input, so the driver can only end through its output failing.
  // PIPESTATUS belongs to bash, hence the explicit shell; index 1 is the driver, between "yes" at
  // 0 and "head" at 2.
  const std::string command = "bash -c 'yes scene | " + std::string(PELLINQUA_DRIVER) +
                              " 2>/dev/null | head -c 10 >/dev/null; exit ${PIPESTATUS[1]}'";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, which has to be a normal exit before a code can be read
  // from it. A driver killed by SIGPIPE would show up as 141 (128 + 13), not 1.
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST(DriverBinaryTest, TheSameScriptGivesTheSameOutput) {
  const std::string script = "launch\nwait 1\ntap 512 384\ndrag 100 100 300 300 10 1\ntree\naudio\nbridge\n";
  // The whole output is compared, so a value that differs between processes, such as an address or
  // the time of day, would fail here even if the game itself played alike.
  EXPECT_EQ(runDriver(script, "--seed 5"), runDriver(script, "--seed 5"));
}

TEST(DriverBinaryTest, HelpPrintsTheUsageAndSucceeds) {
  for (const char* option : {"--help", "-h"}) {
    // With empty input, a driver that overlooked the option would reach the end of its commands at
    // once instead of waiting at a terminal.
    const std::string command = std::string(PELLINQUA_DRIVER) + " " + option + " </dev/null 2>/dev/null";
    std::string output;
    // Stays -1 when the pipe cannot be opened, so that failure is not taken for success.
    int status = -1;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[512];
      while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
      // Zero only for a normal exit with code 0; death by a signal gives another value.
      status = pclose(pipe);
    }
    EXPECT_EQ(status, 0) << option;
    EXPECT_TRUE(output.starts_with("usage: pellinqua-driver")) << option << ": " << output;
  }
}

TEST(DriverBinaryTest, RejectsBadOptions) {
  // In turn: a size without a height, a width of zero, a seed that is no number and an option that
  // does not exist.
  for (const char* options : {"--size 1024", "--size 0x768", "--seed minus", "--frobnicate 1"}) {
    const std::string command = std::string(PELLINQUA_DRIVER) + " " + options + " </dev/null >/dev/null 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0) << options;
  }
}

HeadlessSession::Options fixtureOptions() {
  HeadlessSession::Options options;
  options.assets = fixtureFolder("engine");
  return options;
}

// The driver session is the one headless run of each test.
class DriverSessionTest : public ::testing::Test {
 protected:
  // The reply must be valid JSON: parsing throws otherwise, which fails the test. GoogleTest
  // builds a new fixture for each test, so no session is carried from one to the next.
  json run(const std::string& line) { return json::parse(driver_.execute(line)); }
  DriverSession driver_{fixtureOptions()};
};

TEST_F(DriverSessionTest, TapAndDragAdvanceTheClockAsDocumented) {
  run("launch");
  // A tap takes two frames of 1/60 s.
  EXPECT_DOUBLE_EQ(run("tap 10 10")["t"].get<double>(), 2.0 / 60.0);
  // The last argument is the drag's time: 1 second adds 60 frames to the tap's 2, and the 4 before
  // it adds none of its own.
  EXPECT_NEAR(run("drag 0 0 100 0 4 1")["t"].get<double>(), 2.0 / 60.0 + 60.0 / 60.0, 1e-9);
  // Time moves in whole frames: 0.51 s is 30.6 frames and counts as 31, for 2 + 60 + 31 = 93 in
  // all.
  EXPECT_NEAR(run("wait 0.51")["t"].get<double>(), (2 + 60 + 31) / 60.0, 1e-9);
}

TEST_F(DriverSessionTest, FindAndNodeDescribeSpritesAsTheGameSeesThem) {
  run("launch");
  auto* scene = engine::Scene::create();
  auto* layer = engine::Layer::create();
  scene->addChild(layer);
  auto* sprite = engine::Sprite::create("red_40x20.png");
  sprite->setPosition(100, 50);
  sprite->setAnchorPoint({0.3f, 0.9f});
  sprite->setLocalZOrder(10);
  layer->addChild(sprite, 10);
  engine::Director::instance().replaceScene(scene);
  // One frame passes so that the new scene is the running one when the driver looks.
  run("frames 1");

  const json found = run("find red_40x20.png");
  ASSERT_EQ(found["nodes"].size(), 1u);
  // A reference into `found`, which must outlive the uses of `node` down to the last line.
  const json& node = found["nodes"][0];
  EXPECT_EQ(node["type"], "Sprite");
  EXPECT_EQ(node["class"], "Sprite");
  EXPECT_EQ(node["image"], "red_40x20.png");
  // The corner follows from position, anchor and size: x is 100 - 0.3 * 40 = 88 and y is 50 - 0.9
  // * 20 = 32.
  EXPECT_EQ(node["box"], json::array({88, 32, 40, 20}));
  // The layer and the scene are neither moved nor scaled, so the box in the world is the same.
  EXPECT_EQ(node["wbox"], node["box"]);
  EXPECT_EQ(node["z"], 10);
  EXPECT_EQ(node["active"], nullptr);
  // "find" leaves the children out altogether, while "node" gives the key even for this sprite,
  // which has none.
  EXPECT_FALSE(node.contains("children"));

  const json again = run("node " + std::to_string(node["id"].get<std::uint64_t>()));
  EXPECT_TRUE(again["ok"].get<bool>());
  EXPECT_TRUE(again["node"].contains("children"));
  // The scene object is a plain Scene; the name reported comes from the layer inside it.
  EXPECT_EQ(run("scene")["scene"], "Layer");

  // From here on the sprite may be gone, so only the id kept in the JSON is used; it must no
  // longer lead to a node.
  sprite->removeFromParent();
  EXPECT_FALSE(run("node " + std::to_string(node["id"].get<std::uint64_t>()))["ok"].get<bool>());
}

TEST_F(DriverSessionTest, TreeListsChildrenInDrawingOrder) {
  run("launch");
  auto* scene = engine::Scene::create();
  auto* layer = engine::Layer::create();
  scene->addChild(layer);
  // Tagged with their place in drawing order.
  const std::pair<int, int> zAndTag[] = {{3, 4}, {0, 2}, {-2, 1}, {0, 3}};
  // Added out of order on purpose. Sorting by z gives -2, 0, 0, 3; the two at 0 keep the order
  // they were added in, so tag 2 comes before tag 3.
  for (const auto& [z, tag] : zAndTag) {
    engine::Node* child = engine::Node::create();
    child->setTag(tag);
    layer->addChild(child, z);
  }
  engine::Director::instance().replaceScene(scene);
  run("frames 1");
  const json tree = run("tree")["tree"];
  std::vector<int> tags;
  // The root of the tree is the scene and its first child the layer, whose children are the tagged
  // nodes.
  for (const json& child : tree["children"][0]["children"]) tags.push_back(child["tag"]);
  EXPECT_EQ(tags, (std::vector<int>{1, 2, 3, 4}));
}

// A huge bad line gets a short reply: at most 80 bytes of it are quoted, and the
// reply says it was cut and how long it was.
TEST_F(DriverSessionTest, RefusalsQuoteOnlyTheStartOfAHugeLine) {
  const std::string huge(10 * 1024 * 1024, 'x');
  const std::string head(80, 'x');
  const std::string cut = " (cut to its first 80 of 10485760 bytes)";
  const std::string euro = "\xe2\x82\xac";
  std::string euros;
  while (euros.size() < 10 * 1024 * 1024) euros += euro;
  // The length named is that of the quoted part: for "wait" it leaves out the word and the space.
  // The cut counts bytes as they were sent, so the bad byte counts as one although its replacement
  // takes three, and 79 letters follow it. An unknown command stands without quotation marks, an
  // argument within them.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {huge, "unknown command: " + head + "..." + cut},
      {"\xff" + huge, "the line is not UTF-8 text: \xef\xbf\xbd" + std::string(79, 'x') + "..." +
                          " (cut to its first 80 of 10485761 bytes)"},
      {"wait " + huge, "wait: seconds is not a number: \"" + head + "...\"" + cut},
      {"frames " + huge, "frames: frames is not a whole number: \"" + head + "...\"" + cut},
      {"down 1 " + huge, "down: y is not a number: \"" + head + "...\"" + cut},
      {"screenshot " + huge, "screenshot: a file name has at most 4096 bytes: \"" + head + "...\"" + cut},
      // Cut before a character that would not fit whole: 78 bytes, 26 euro signs.
      {"wait " + euros, "wait: seconds is not a number: \"" + euros.substr(0, 78) + "...\"" + " (cut to its first 78 of " +
                            std::to_string(euros.size()) + " bytes)"},
  };
  for (const auto& [line, error] : cases) {
    const std::string reply = driver_.execute(line);
    // Cut short so that a failure does not print megabytes if the reply did quote the whole line.
    SCOPED_TRACE(reply.substr(0, 200));
    // Measured on the raw text, since it is the line sent to the client that has to stay short.
    EXPECT_LT(reply.size(), 300u);
    EXPECT_EQ(json::parse(reply), json({{"ok", false}, {"error", error}}));
  }
}

TEST_F(DriverSessionTest, FileNamesMayHoldSpaces) {
  run("launch");
  auto* scene = engine::Scene::create();
  scene->addChild(engine::Sprite::create("MAIN SCRREN.png"));
  engine::Director::instance().replaceScene(scene);
  run("frames 1");
  // The name is the rest of the line after "find", not just its next word.
  EXPECT_EQ(run("find MAIN SCRREN.png")["nodes"].size(), 1u);
}

TEST(DriverBinaryTest, ScreenshotsGoToPathsWithSpaces) {
  const std::filesystem::path shot =
      std::filesystem::temp_directory_path() / ("pellinqua driver shot " + std::to_string(::getpid()) + ".png");
  std::filesystem::remove(shot);
  const auto lines = runDriver("launch\nwait 1\nscreenshot " + shot.string() + "\n");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(json::parse(lines[2])["file"], shot.string());
  // A floor that rules out an empty or barely begun file; the picture itself is not checked.
  EXPECT_GT(std::filesystem::file_size(shot), 1000u);
  std::filesystem::remove(shot);
}

TEST_F(DriverSessionTest, TouchesWaitUntilTheGameIsBackInTheForeground) {
  run("launch");
  auto* scene = engine::Scene::create();
  auto* layer = engine::Layer::create();
  scene->addChild(layer);
  std::vector<std::string> heard;
  engine::Director::instance().eventDispatcher().addTouchListener(
      layer, {[&](engine::Touch*, engine::Event*) {
                heard.push_back("down");
                return true;
              },
              [&](engine::Touch*, engine::Event*) { heard.push_back("move"); },
              [&](engine::Touch*, engine::Event*) { heard.push_back("up"); }});
  engine::Director::instance().replaceScene(scene);
  run("frames 1");
  // This finger stays down while the game goes to the background, and is lifted only after it has
  // come back.
  run("down 10 10");
  run("background");
  const double before = run("time")["t"].get<double>();
  for (const char* command :
       {"down 10 10", "move 20 20", "up 20 20", "down 10 10 3", "tap 10 10", "drag 0 0 100 0 4 1"}) {
    const json reply = run(command);
    EXPECT_FALSE(reply["ok"].get<bool>()) << command;
    EXPECT_NE(reply["error"].get<std::string>().find("in the background"), std::string::npos) << command;
  }
  EXPECT_EQ(run("time")["t"].get<double>(), before) << "a refused tap or drag lets no time pass";
  // Going to the background sent the listener nothing either, neither an up for the finger still
  // down nor a move.
  EXPECT_EQ(heard, std::vector<std::string>{"down"});

  run("foreground");
  EXPECT_TRUE(run("up 20 20")["ok"].get<bool>());
  EXPECT_TRUE(run("tap 10 10")["ok"].get<bool>());
  // The first up ends the touch begun before the background; the tap then adds a down and an up of
  // its own.
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "down", "up"}));
}

TEST_F(DriverSessionTest, AudioLogShowsALoopedEffectAndItsStop) {
  run("launch");
  // Reading the log empties it, so the events of the launch do not count among the three expected
  // below.
  run("audio");
  const unsigned once = SoundPolicy::playEffect("Tap_Sound.mp3");
  const unsigned water = SoundPolicy::playEffect("water.mp3", SoundPolicy::Loop::On);
  // Puts one second between start and stop, which is the 1.0 in the stop event.
  run("wait 1");
  engine::AudioEngine::instance().stopEffect(water);
  const json events = run("audio")["events"];
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0]["id"], once);
  EXPECT_EQ(events[0]["loop"], false);
  EXPECT_EQ(events[1]["file"], "water.mp3");
  EXPECT_EQ(events[1]["loop"], true);
  EXPECT_EQ(events[1]["id"], water);
  // The whole object is compared, so a stop event carries these three keys and no others.
  EXPECT_EQ(events[2], (json{{"t", 1.0}, {"op", "stop"}, {"id", water}}));
}

TEST_F(DriverSessionTest, ExitDialogCanBeWithdrawn) {
  EXPECT_TRUE(run("exitdialog off")["ok"].get<bool>());
  EXPECT_TRUE(run("exitdialog on")["ok"].get<bool>());
  // Neither command leaves an event on the bridge by itself, and neither needs a launch first.
  EXPECT_TRUE(run("bridge")["events"].empty());
}

}  // namespace

TEST(NumberText, TheWholeTextMustBeTheNumber) {
  // An empty optional means the text is refused, which keeps a refusal apart from a real zero.
  struct Case {
    const char* text;
    std::optional<double> decimal;
    std::optional<long long> whole;
  };
  // "1e3" is a decimal but not a whole number, because the whole form takes no exponent. A leading
  // space, a plus sign and "0x10" are refused although the C library's strtod would take them.
  for (const Case& c : {Case{"0.5", 0.5, {}}, Case{"-2", -2.0, -2}, Case{"1e3", 1000.0, {}}, Case{"12", 12.0, 12},
                        Case{"", {}, {}}, Case{" 1", {}, {}}, Case{"+1", {}, {}}, Case{"1 ", {}, {}},
                        Case{"1.5s", {}, {}}, Case{"0x10", {}, {}}, Case{"abc", {}, {}},
                        // Too large to hold is infinite, too small to hold is nothing.
                        Case{"1e999", HUGE_VAL, {}}, Case{"-1e999", -HUGE_VAL, {}}, Case{"1e-400", 0.0, {}}}) {
    EXPECT_EQ(NumberText::decimal(c.text), c.decimal) << '"' << c.text << '"';
    EXPECT_EQ(NumberText::whole(c.text), c.whole) << '"' << c.text << '"';
  }
}

/*
 * Runs the built game as a child process on a virtual X display and follows it through the lines
 * it prints. A test starts the game, waits for the line that shows it is ready or on a certain
 * screen, and only then sends input or takes a picture. Lines have to be awaited in the order they
 * are printed, because waitForLine() does not go back over those it has passed. The game's exit
 * status is the last thing a test can ask for.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "XvfbWindow.h"

namespace {

using namespace std::chrono_literals;

// The real window on a virtual X server: xdotool's clicks and keys come in
// through SDL's own event path; the window reports what it shows on stdout.
class WindowUnderXvfb : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip or a fatal failure here also keeps the test's body from running, so the bodies can
    // use server_ without checking it.
    if (!XvfbServer::installed()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it)";
    server_ = std::make_unique<XvfbServer>();
    ASSERT_TRUE(server_->running()) << "Xvfb did not start";
  }

  // In the sanitized build the window's exit is checked for leaks, with the
  // suppressions of the system libraries' own.
  std::unique_ptr<ChildProcess> startGame(const std::string& size, const std::string& answer,
                                          const std::string& exitAfter = "40") {
    // The exit time bounds the run: a game that no test ends still leaves by itself after 40
    // seconds.
    auto game = std::make_unique<ChildProcess>(
        std::vector<std::string>{PELLINQUA_WINDOW_BINARY, "--size", size, "--report", "--test-answers", answer,
                                 "--exit-after", exitAfter},
        std::vector<std::string>{"DISPLAY=" + server_->display(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                 "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0",
                                 "LSAN_OPTIONS=suppressions=" PELLINQUA_SOURCE_DIR "/tests/lsan.supp"});
    // An ASSERT cannot be used here, as it returns without a value; the callers' first
    // waitForLine() fails if there is no game.
    EXPECT_TRUE(game->started());
    return game;
  }

  std::string xdotool(const std::string& arguments) const {
    return commandOutput("DISPLAY=" + server_->display() + " xdotool " + arguments + " 2>/dev/null");
  }
  std::string windowId() const {
    // xdotool prints one id per line and the first is taken. If no window has the name the result
    // is empty, which the tests check before using it.
    std::string id = xdotool("search --name '^Pellinqua$'");
    return id.substr(0, id.find('\n'));
  }
  void click(const std::string& window, double x, double y) const {
    // Coordinates are relative to the window and rounded to whole pixels: the play button's 409.4,
    // 346.9 in the 800 x 600 window becomes 409, 347.
    xdotool("mousemove --window " + window + " " + std::to_string(std::lround(x)) + " " +
            std::to_string(std::lround(y)) + " click 1");
  }
  void pressBack(const std::string& window) const {
    // No window manager is started here, and X may then give keys to the window under the pointer,
    // so the pointer is moved inside first.
    xdotool("mousemove --window " + window + " 20 20");
    xdotool("key Escape");
  }
  // The window's pixels as the X server holds them.
  SDL_Surface* capture(const std::string& window) const {
    // The process id keeps test processes that run at the same time from overwriting each other's
    // picture.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("pellinqua-window-" + std::to_string(getpid()) + ".png");
    commandOutput("DISPLAY=" + server_->display() + " import -window " + window + " " + file.string() + " 2>&1");
    SDL_Surface* loaded = IMG_Load(file.c_str());
    std::filesystem::remove(file);
    if (!loaded) return nullptr;
    // Whatever format the PNG had, the caller gets three bytes per pixel, as rgbAt() needs, and
    // must free the surface. A failed import shows up as a null result.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    return rgb;
  }

  std::unique_ptr<XvfbServer> server_;
};

const Uint8* rgbAt(const SDL_Surface* s, int x, int y) {
  return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 3;
}

// How many points of a grid match between the window and the splash picture
// stretched onto it.
int splashPointsMatching(const SDL_Surface* window, const SDL_Surface* splash, int grid) {
  int matching = 0;
  // Starting at 1 and stopping before grid leaves out the borders: a grid of 10 compares 9 * 9 =
  // 81 points. Both pictures are read at the same fraction of their own size, so they need not be
  // equally large.
  for (int i = 1; i < grid; ++i) {
    for (int j = 1; j < grid; ++j) {
      const Uint8* w = rgbAt(window, window->w * i / grid, window->h * j / grid);
      const Uint8* p = rgbAt(splash, splash->w * i / grid, splash->h * j / grid);
      // The limit is on the sum over the three channels, 20 each on average, which leaves room for
      // the blending that stretching causes.
      if (std::abs(w[0] - p[0]) + std::abs(w[1] - p[1]) + std::abs(w[2] - p[2]) <= 60) ++matching;
    }
  }
  return matching;
}

TEST_F(WindowUnderXvfb, DrawsTheSplashThenAClickOnPlayLeadsToTheLoadingScreen) {
  auto game = startGame("800x600", "no");
  ASSERT_TRUE(game->waitForLine("ready 800x600", 10s)) << game->transcript();
  ASSERT_TRUE(game->waitForLine("scene SplashScreen", 5s)) << game->transcript();
  std::this_thread::sleep_for(400ms);  // a few frames drawn
  const std::string window = windowId();
  ASSERT_FALSE(window.empty());
  SDL_Surface* shown = capture(window);
  ASSERT_TRUE(shown) << "import could not take the window";
  EXPECT_EQ(shown->w, 800);
  EXPECT_EQ(shown->h, 600);
  SDL_Surface* loaded = IMG_Load(PELLINQUA_SOURCE_DIR "/assets/vantrell_splashscren.png");
  ASSERT_TRUE(loaded);
  SDL_Surface* splash = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
  constexpr int kGrid = 10;
  // Nine tenths of 81 points, rounded down, is 72.
  EXPECT_GE(splashPointsMatching(shown, splash, kGrid), (kGrid - 1) * (kGrid - 1) * 9 / 10);
  SDL_FreeSurface(splash);
  SDL_FreeSurface(loaded);
  SDL_FreeSurface(shown);

  ASSERT_TRUE(game->waitForLine("scene MainScreen", 5s)) << game->transcript();
  pressBack(window);
  // Whole lines are compared, so a plain exit-dialog line before this one is passed over. The
  // answer no keeps the game running for the click that follows.
  ASSERT_TRUE(game->waitForLine("exit-dialog answer no", 5s)) << game->transcript();
  // The play button stands at design (524, 324): stretched onto 800 x 600.
  click(window, 524.0 * 800 / 1024, (768.0 - 324) * 600 / 768);
  EXPECT_TRUE(game->waitForLine("scene SplashScreenForLevel", 5s)) << game->transcript();
}

// Under leak detection a leak ends the window with a status other than 0.
TEST_F(WindowUnderXvfb, ItsExitUnderLeakDetectionIsClean) {
  auto game = startGame("640x480", "no", "1.5");
  ASSERT_TRUE(game->waitForLine("ready 640x480", 10s)) << game->transcript();
  // The game leaves by itself after 1.5 seconds; the long limit allows for the leak check at its
  // end.
  EXPECT_EQ(game->waitForExit(30s), 0) << game->transcript();
}

TEST_F(WindowUnderXvfb, BackKeyOnTheTitleScreenAsksAndYesLeaves) {
  auto game = startGame("1024x768", "yes");
  ASSERT_TRUE(game->waitForLine("scene MainScreen", 15s)) << game->transcript();
  const std::string window = windowId();
  ASSERT_FALSE(window.empty());
  pressBack(window);
  ASSERT_TRUE(game->waitForLine("exit-dialog", 5s)) << game->transcript();
  EXPECT_TRUE(game->waitForLine("exit-dialog answer yes", 1s)) << game->transcript();
  // The limits before and including this one add up to 26 seconds, well under the 40 after which
  // the game would leave unasked, so the exit comes from the answer.
  EXPECT_EQ(game->waitForExit(5s), 0) << game->transcript();
}

}  // namespace

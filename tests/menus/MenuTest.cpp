#include "MenuTest.h"

#include <cmath>

#include "engine/DrawingOrder.h"
#include "engine/FileNames.h"
#include "engine/ParticleSystem.h"

using namespace MenusLayout;

void MenuTest::SetUp() {
  EngineTest::SetUp();
  session().launch();
}

void MenuTest::seconds(double s) { frames(std::llround(s * kFramesPerSecond)); }

std::string MenuTest::sceneClass(engine::Scene* scene) {
  if (!scene || scene->children().empty()) return "";
  return scene->children().front()->className();
}

engine::Layer* MenuTest::runningLayer() {
  return dynamic_cast<engine::Layer*>(director().runningScene()->children().front());
}

void MenuTest::show(engine::Scene* scene) {
  director().replaceScene(scene);
  frames(1);
  session().audio().take();
  session().bridge().take();
}

std::string MenuTest::settingsItem(int i) { return engine::numberedFile(Settings::kItemFormat, i); }

void MenuTest::reachMainScreen() {
  seconds(2.0);
  ASSERT_EQ(runningClass(), "MainScreen");
}

void MenuTest::reachLevelSelection() {
  reachMainScreen();
  tap(sprite(Title::kPlayButton)->position());
  // Five seconds of loading screen and its fade out, then one second of settling.
  seconds(5.0 + 1.0 + 1.0);
  ASSERT_EQ(runningClass(), "Level_screen");
  takeEffects();
  session().bridge().take();
}

std::vector<engine::Sprite*> MenuTest::sprites(const std::string& image) {
  std::vector<engine::Sprite*> found;
  engine::DrawingOrder::walk(*director().runningScene(), [&](const engine::Node& node) {
    auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (sprite && sprite->imageFile() == image) found.push_back(const_cast<engine::Sprite*>(sprite));
  });
  return found;
}

engine::Sprite* MenuTest::sprite(const std::string& image) {
  const auto found = sprites(image);
  EXPECT_EQ(found.size(), 1u) << image;
  return found.empty() ? nullptr : found.front();
}

engine::ParticleSystem* MenuTest::emitter(const std::string& file) {
  engine::ParticleSystem* found = nullptr;
  engine::DrawingOrder::walk(*director().runningScene(), [&](const engine::Node& node) {
    auto* particles = dynamic_cast<const engine::ParticleSystem*>(&node);
    if (particles && particles->file() == file) found = const_cast<engine::ParticleSystem*>(particles);
  });
  EXPECT_NE(found, nullptr) << file;
  return found;
}

void MenuTest::tap(engine::Vec2 point) {
  session().touch(engine::EventDispatcher::TouchPhase::Began, point);
  session().touch(engine::EventDispatcher::TouchPhase::Ended, point);
}

MenuTest::AudioCalls MenuTest::takeAudio() { return session().audio().take(); }

std::vector<std::string> MenuTest::effects(const AudioCalls& calls) {
  std::vector<std::string> files;
  for (const auto& call : calls) {
    if (call.op == "effect") files.push_back(call.file);
  }
  return files;
}

std::vector<float> MenuTest::volumes(const AudioCalls& calls) {
  std::vector<float> values;
  for (const auto& call : calls) {
    if (call.op == "volume") values.push_back(call.value);
  }
  return values;
}

std::vector<std::string> MenuTest::takeBridgeCalls() {
  std::vector<std::string> calls;
  for (const auto& call : session().bridge().take()) {
    calls.push_back(call.code < 0 ? call.op : call.op + " " + std::to_string(call.code));
  }
  return calls;
}

void MenuTest::expectFade(double fadeSeconds, const std::string& from, const std::string& to) {
  ASSERT_TRUE(director().isInTransition());
  EXPECT_EQ(sceneClass(director().outgoingScene()), from);
  EXPECT_EQ(runningClass(), to);
  const long long length = std::llround(fadeSeconds * kFramesPerSecond);
  for (long long frame = 1; frame < length; ++frame) {
    frames(1);
    ASSERT_TRUE(director().isInTransition()) << "fade ended early, at frame " << frame;
    ASSERT_FALSE(inputEnabled()) << "input on during the fade, at frame " << frame;
  }
  frames(1);
  EXPECT_FALSE(director().isInTransition());
  EXPECT_TRUE(inputEnabled());
  EXPECT_EQ(runningClass(), to);
}

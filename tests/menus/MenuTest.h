#pragma once

#include <string>
#include <vector>

#include "EngineTest.h"
#include "HeardAudio.h"
#include "SceneSearch.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Vec2.h"
#include "menus/MenusLayout.h"

// A launched game on the virtual clock with the menu fixture pictures, whose sizes
// are chosen for the tap tests: play 200x100, sound 100x80, arrows 100x100, home
// 80x80, room pictures 500x300, settings items 100x100, dots 10x10.
class MenuTest : public EngineTest, public SceneSearch, public HeardAudio {
 protected:
  static constexpr int kFramesPerSecond = 60;
  MenuTest() : EngineTest("menus") {}

  void SetUp() override;

  engine::Director& director() { return engine::Director::instance(); }
  bool inputEnabled() { return director().eventDispatcher().isEnabled(); }
  void seconds(double s);

  // Runs `scene` in place of whatever runs now, directly, and lets one frame pass.
  void show(engine::Scene* scene);
  void reachMainScreen();
  void reachLevelSelection();

  // Settings panel item i's picture (1 settings button, 2 leave button).
  static std::string settingsItem(int i);

  // Touch down and up at a design point at once, without letting time pass.
  void tap(engine::Vec2 point);
  void backKey() { session().keyReleased(engine::EventDispatcher::kBackKey); }

  Calls takeAudio();
  std::vector<std::string> takeEffects() { return effects(takeAudio()); }
  // The ad and dialog calls since the last call, as "op" or "op code".
  std::vector<std::string> takeBridgeCalls();

  // A fade from `from` to `to` has just been asked for: input stays off for its
  // whole length, and it ends after exactly `fadeSeconds`.
  void expectFade(double fadeSeconds, const std::string& from, const std::string& to);
};

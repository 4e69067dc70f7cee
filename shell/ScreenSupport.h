#pragma once

#include "engine/Director.h"
#include "engine/IntervalAction.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/Vec2.h"

namespace engine {
class Node;
}

// Pieces every screen is built from: the menus, the settings panel and the rooms.

// A fresh scene holding one new `Screen` layer (nothing when its set-up fails).
template <typename Screen>
engine::Scene* sceneWith() {
  engine::Scene* scene = engine::Scene::create();
  if (Screen* screen = Screen::create()) scene->addChild(screen);
  return scene;
}

// Binds the screen's touch handlers (one touch at a time) and its key-released
// handler to the dispatcher at the screen's own place in the scene graph.
template <typename Screen>
void listenForInput(Screen* screen) {
  auto& dispatcher = engine::Director::instance().eventDispatcher();
  dispatcher.addTouchListener(
      screen, {[screen](engine::Touch* touch, engine::Event* event) { return screen->onTouchBegan(touch, event); },
               [screen](engine::Touch* touch, engine::Event* event) { screen->onTouchMoved(touch, event); },
               [screen](engine::Touch* touch, engine::Event* event) { screen->onTouchEnded(touch, event); }});
  dispatcher.addKeyListener(screen,
                            [screen](int keyCode, engine::Event* event) { screen->onKeyReleased(keyCode, event); });
}

// A busy timer is a node running a plain delay: while it runs, taps are ignored.
bool isBusy(const engine::Node* timer);
void startBusyTimer(engine::Node* timer, double seconds);

// Menu buttons dip to 90 % of their scale when pressed.
inline constexpr float kMenuPressFraction = 0.9f;

// The press feedback of a button or a tool: down to `pressedFraction` of
// `restScale` and back, each half taking `halfSeconds`.
engine::IntervalPtr pressBounce(engine::Vec2 restScale, float pressedFraction, double halfSeconds);

engine::Vec2 windowCentre();

#pragma once

#include <functional>

#include "engine/Layer.h"
#include "engine/Touch.h"
#include "engine/Vec2.h"
#include "shell/DesignGrid.h"
#include "shell/ScreenSupport.h"

// A bare room for trying one shared piece at a time: it listens like a room and
// hands each touch, with its touch point, to what the test plugs in.
class PieceRoom : public engine::Layer {
 public:
  using Handler = std::function<void(engine::Vec2 touchPoint, engine::Touch* touch)>;

  static PieceRoom* create() { return engine::createNode<PieceRoom>(); }
  bool init() override {
    if (!Layer::init()) return false;
    listenForInput(this);
    return true;
  }
  void onKeyReleased(int, engine::Event*) override {}
  virtual bool onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (onDown) onDown(touchPoint(this, touch), touch);
    return true;
  }
  virtual void onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (onMove) onMove(touchPoint(this, touch), touch);
  }
  virtual void onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (onUp) onUp(touchPoint(this, touch), touch);
  }

  Handler onDown;
  Handler onMove;
  Handler onUp;
};

#pragma once

#include <array>

#include "engine/Event.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/Vec2.h"
#include "rooms/HintLoop.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

// The sink, level 6: one tool scrubs a lather into the basin until soap bubbles
// swell; a tap on the tap runs the water, which washes the dirt, the lather and
// the bubbles away. A hand shows where to scrub, an arrow points at the tap once
// the scrubbing is done. Arrays are used from index 1.
class ShinkView : public engine::Layer {
 public:
  static engine::Scene* createScene();
  static ShinkView* create();
  // The looped water dies with the room: leaving before it stops must not let
  // it run on through the screens after.
  ~ShinkView() override;
  bool init() override;
  // The settings panel owns the back key; the room ignores it.
  void onKeyReleased(int keyCode, engine::Event* event) override;

  virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

  void tapSound();
  void CompletePartical();

 private:
  void addTap();
  void addShowerEmitter();
  void fillDirtItemPositions();
  void addDirtItems();
  void addTool();
  void addProbe();
  void fillBubblePositions();
  void addBubbles();
  void addHandHint();
  void addArrowHint();

  // One scrub step on the lather, or the scrubbing's finish; false when neither.
  bool scrub();
  // Finished, and no water has run since.
  bool isScrubbed() const;
  void finishScrubbing();
  bool isWaterRunning() const;
  void makeTapReady();
  // The arrow step, 2.0 s after a finish.
  void pointAtTheTap();
  HintLoop::Path arrowPath() const;
  void turnWaterOn();
  // Carried by every bubble, so it runs once per bubble in the same frame.
  void turnWaterOff();

  int selectedTool_ = 0;
  bool toolDone_ = false;
  // A finish came while the water ran: its water-off step makes the tap ready.
  bool tapReadyAtWaterOff_ = false;
  unsigned cleaningSoundId_ = 0;
  unsigned waterSoundId_ = 0;
  engine::Sprite* background_ = nullptr;
  engine::Sprite* tap_ = nullptr;
  std::array<engine::Sprite*, 15> dirtItems_{};
  engine::Sprite* tool_ = nullptr;
  engine::Sprite* probe_ = nullptr;
  std::array<engine::Sprite*, 15> bubbles_{};
  engine::Vec2 touchPoint_;
  std::array<engine::Vec2, 15> dirtItemPositions_{};
  engine::Vec2 toolRestPosition_;
  std::array<engine::Vec2, 15> bubblePositions_{};
  engine::Sprite* handHint_ = nullptr;
  engine::Sprite* arrowHint_ = nullptr;
  engine::ParticleSystem* showerEmitter_ = nullptr;
  engine::ParticleSystem* celebrationEmitter_ = nullptr;
  std::array<engine::Vec2, 5> handHintPath_{};
  std::array<engine::Vec2, 5> arrowHintPath_{};
};

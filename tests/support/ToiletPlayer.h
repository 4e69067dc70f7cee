#pragma once

#include "RoomPlayer.h"
#include "engine/Vec2.h"

// The toilet: the brush carried from the tray and rubbed over the dirt, the
// sponge over every bubble, and a last stroke ending on the flush handle.
class ToiletPlayer : public RoomPlayer {
 public:
  using RoomPlayer::RoomPlayer;

  // Its stages in order: the brush, the sponge, the flush, then done.
  enum Stage { kBrushing, kSponging, kFlushing, kDone };

  bool playNextStage() override;
  bool isFinished() override;
  int currentStage() override;
  std::vector<json> needed() override;
  std::vector<std::string> pressables() override;

  // Brushes until the layer is rubbed in; true when the sponge is lit.
  bool brush();
  // Down on the sponge and round every bubble left, until the last has grown; the
  // finger stays down where it went last, which it returns.
  Point spongeTheBubbles();
  // The sponge round the bubbles; true when the handle was pressed.
  bool spongeAndFlush();

 private:
  int layerOpacity();
  bool isSpongeLit();
  bool allSponged();
  bool isFlushed();
  // The tool in the tray, by either of its pictures (resting or in use).
  json tool(int number);
  static Point scenePlace(const json& n) { return {n["wx"].get<double>(), n["wy"].get<double>()}; }
  void waitForTheTray();
};

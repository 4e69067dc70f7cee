#pragma once

#include "DriverHands.h"
#include "engine/Vec2.h"

// A child cleaning the toilet through the driver: the brush carried from the
// tray and rubbed over the dirt, the sponge over every bubble, and a last
// stroke ending on the flush handle.
class ToiletChild : public DriverHands {
 public:
  using DriverHands::DriverHands;

  // Brushes until the layer is rubbed in; true when the sponge is lit.
  bool brush();
  // The sponge round the bubbles; true when the handle was pressed.
  bool spongeAndFlush();

 private:
  int layerOpacity() { return node("TV_Durt_2.png")["opacity"]; }
  static Point scenePlace(const json& n) { return {n["wx"].get<double>(), n["wy"].get<double>()}; }
  // Picks the tool where it rests in the tray and carries its working end to `target`.
  Point carry(engine::Vec2 probeOffset, Point from, Point target);
  // A little zig-zag around `finger`.
  void zigzag(Point finger, int moves);
};

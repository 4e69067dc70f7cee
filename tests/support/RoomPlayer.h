#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DriverHands.h"
#include "engine/Size.h"
#include "engine/Vec2.h"

// A child who knows one room: its files, counts and stages from the room's layout
// header, every sprite where the scene shows it. It looks before it acts, so it
// plays on from whatever state it finds the room in (fresh, half done, or left
// by random fingers with a lock running or a tool still held).
class RoomPlayer : public DriverHands {
 public:
  explicit RoomPlayer(Run run);
  // Its hands check touches against this very player's window.
  RoomPlayer(const RoomPlayer&) = delete;
  RoomPlayer& operator=(const RoomPlayer&) = delete;
  virtual ~RoomPlayer() = default;

  // Plays the first stage still left; false when none is left.
  virtual bool playNextStage() = 0;
  // True when every stage is done.
  virtual bool isFinished() = 0;
  // The stage now to be played, as the room's player numbers its stages (each
  // player's header names them, in their order); past the last once all are done.
  virtual int currentStage() = 0;
  // The sprites the stage on screen needs within reach: never those waiting
  // where their room keeps them until their turn.
  virtual std::vector<json> needed() = 0;
  // What a child also presses before its turn (a tap, a flush handle).
  virtual std::vector<std::string> pressables() { return {}; }

  // Every stage left, in order; true when the room ended finished.
  bool finish();
  // Plays the stages before `stage`, in order, until it is the current one;
  // true when it is (false when a stage could not be played or went past it).
  bool playUntil(int stage);

  // The player of the room whose layer class is `roomClass`; null for none.
  static std::unique_ptr<RoomPlayer> forRoom(const std::string& roomClass, Run run);

 protected:
  // Input comes back on after a lock (a drop, a spray run) within `maxSeconds`.
  void waitForInput(double maxSeconds = 8);
  // Zig-zags `reach` units either side of `finger`, `moves` move events, one a frame.
  void zigzag(Point finger, int moves, double reach = 20);
  // Down on `grip`, then along one move a frame so that a point `offset` from the
  // finger ends on `target`; returns where the finger stopped.
  Point carry(Point grip, Point target, engine::Vec2 offset, int moves = 20);
  void lift(Point finger);
  // Litter in the dust bin carries the binned opacity for good.
  bool isBinned(const std::string& file);
  // The unbinned litter of `format`, items 1..count.
  std::vector<json> litterLeft(const char* format, int count);
  // The tool, unless it waits at the layout point `spot`, where its room keeps it
  // until its turn.
  std::vector<json> unlessWaiting(const json& tool, engine::Vec2 spot);
  // The node stands at the layout point, at the window's design scale.
  bool isAt(const json& n, engine::Vec2 layoutPoint);
  bool allBinned(const char* format, int count);
  // A point of the litter item from `file` that no unbinned item of `rivals`
  // (which would win the touch there) covers; its centre when there is none.
  Point uncoveredGrip(const std::string& file, const std::vector<std::string>& rivals);
  static bool isShown(const json& n) { return n.value("shown", false); }
  // The window in the points touches take, which the scene's places are in too.
  engine::Size window();
  // A point of the room's layout grid, at the window's design scale.
  Point windowPoint(engine::Vec2 layoutPoint);

 private:
  // A child's finger lands on the screen only: a touch begun outside the window
  // fails the play instead of reaching what no child could.
  Run onTheScreenOnly(Run run);

  // Asked of the driver at the first need: a player may be made before the launch.
  std::optional<engine::Size> window_;
};

#pragma once

#include <array>
#include <functional>
#include <span>

#include "engine/Vec2.h"
#include "rooms/RoomMotion.h"
#include "rooms/ToolPick.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// The garden, the bedroom and the kitchen open with litter carried into a dust
// bin. The bin waits outside the right edge and is called in at every pick; an
// item dragged onto the idle bin hops in, the bin wobbles and goes out again.
// The rooms differ in the choices of `Rules`; the constants are the same everywhere.
// The room owns the litter sprites (and their rings); this keeps the bin, the
// selection and the saved z-orders, and answers the room's three touch handlers.
// Keep it as a field of the room: the bin's call steps point back at it.
class LitterBin {
 public:
  static constexpr const char* kFile = "KV_Dustbin.png";
  static constexpr const char* kSound = "dustbin.mp3";
  static constexpr int kZOrder = 10;
  static constexpr int kHeldZOrder = 12;
  // Below the pick threshold: a binned item can never be picked again.
  static constexpr int kBinnedOpacity = 250;
  // The garden's rings follow the items still at this opacity or more.
  static constexpr int kUnbinnedFrom = 254;
  static constexpr engine::Vec2 kInPoint{895, 199};
  static constexpr engine::Vec2 kOutPoint{1500, 199};
  static constexpr engine::Vec2 kMouthPoint{886, 271};
  static constexpr engine::Vec2 kLandingPoint{891, 260};
  // Raw layer units.
  static constexpr float kHopHeight = 100;
  static constexpr double kBinMoveSeconds = 0.5;
  static constexpr double kToMouthSeconds = 0.5;
  static constexpr double kHopSeconds = 1.0;
  static constexpr double kLockSeconds = 2.0;
  static constexpr double kSoundAfterDropSeconds = 1.0;
  static constexpr double kTurnSeconds = 0.2;
  static constexpr float kWobbleDegrees = 3;
  static constexpr int kWobbleTurns = 6;
  static constexpr double kGlideHomeSeconds = 0.3;

  enum class Rings {
    // Garden: a pick hides the rings of the items not binned; the bin's departure
    // and a release show them again.
    OfUnbinned,
    // Bedroom: a pick hides all of them; the departure and a release show all.
    All,
    // Kitchen: a pick hides the picked item's ring, a release shows it; the bin
    // leaves the rings alone.
    OfPicked,
  };
  enum class Sound { AfterDrop, AtWobble };
  enum class Release {
    // Garden, bedroom: the item glides home in 0.3 s; the bin stays where it is going.
    GlideHome,
    // Kitchen: the item is home at once and the bin goes out.
    JumpHomeBinLeaves,
  };

  struct Rules {
    ToolPick::Order scan = ToolPick::Order::HighestWins;
    Rings rings = Rings::OfUnbinned;
    Sound sound = Sound::AfterDrop;
    Release release = Release::GlideHome;
    // A release gives the item back the z-order it had before its pick.
    bool restoresZOrder = false;
    // The room's choice for an item caught while it still moves (its glide home).
    EarlierMotion earlierMotion = EarlierMotion::KeepsRunning;
    // Run as the wobble starts, after the sound (the kitchen's celebration).
    std::function<void()> atWobble = {};
    // Run as the wobble starts when the last item has been binned.
    std::function<void()> allBinned = {};
  };

  // The three rooms' ways. `earlier` is the room's choice for an item caught
  // while it still moves; `allBinned` starts the room's next stage.
  static Rules garden(EarlierMotion earlier, std::function<void()> allBinned);
  static Rules bedroom(EarlierMotion earlier, std::function<void()> allBinned);
  // The kitchen also celebrates each item as the wobble starts (`atWobble`).
  static Rules kitchen(EarlierMotion earlier, std::function<void()> atWobble, std::function<void()> allBinned);

  // The room's own arrays, used from index 1; `rings` may be empty.
  struct Litter {
    std::span<engine::Sprite* const> items;
    std::span<engine::Sprite* const> rings;
    std::span<const engine::Vec2> homes;
    int count = 0;
  };

  // Adds the bin to `room` at z-order 10, outside at the bin-out position.
  void add(engine::Node* room, Litter litter, Rules rules);

  // Touch-down: takes the item under `touchPoint` and calls the bin in; true when one was taken.
  bool pick(engine::Vec2 touchPoint);
  // Touch-move: the held item follows the finger and drops into the bin once it
  // meets it standing still. False when no item is held, so the room tries its tools.
  bool drag(engine::Vec2 touchPoint);
  // Touch-up: the held item goes home. False when no item is held.
  bool release();

  int selected() const { return selected_; }
  engine::Sprite* bin() const { return bin_; }
  bool isBinned(int item) const;
  bool allAreBinned() const;

 private:
  static engine::Vec2 design(engine::Vec2 point);
  void takeUp(int item);
  void callIn();
  void drop(int item);
  void wobble();
  void changeRings(bool show, int item);

  engine::Node* room_ = nullptr;
  engine::Sprite* bin_ = nullptr;
  Litter litter_;
  Rules rules_;
  int selected_ = 0;
  std::array<int, 16> savedZOrders_{};
};

#pragma once

#include "engine/Vec2.h"

// The bathroom's numbers, typed once: the room, its tests, the geometry tests
// and the screenshot tool read them from here. Points are design points unless
// marked raw; arrays are used from index 1.
namespace BathroomLayout {

using engine::Vec2;

inline constexpr int kToolCount = 4;
inline constexpr int kItemCount = 7;

inline constexpr const char* kBackground = "BC_Bg.png";
inline constexpr const char* kDirtItemFormat = "BC_Dust_%d.png";
inline constexpr const char* kToolFormat = "BC_MainTool_%d.png";
// The spray bottle's mist, a child of the bottle at its nozzle.
inline constexpr const char* kSprayFile = "spray.plist";
// Every finished tool's burst of stars in the middle of the screen.
inline constexpr const char* kStarBurstFile = "color_star_particle.plist";

inline constexpr Vec2 kDirtItemPoints[] = {{},         {338, 422}, {961, 493}, {633, 189},
                                           {497, 122}, {375, 184}, {138, 235}, {146, 173}};

// Entries of the tool position table: the tray slot (every tool arrives there and
// it is tool 1's home), the homes of tools 2 to 4, the off-screen spot.
inline constexpr int kTraySlot = 1;
inline constexpr int kOffScreenSpot = 5;
inline constexpr Vec2 kToolPoints[] = {{}, {288, 405}, {288, 405}, {507, 198}, {284, 157}, {-500, 384}};
inline constexpr Vec2 kToolAnchors[] = {{}, {0.3f, 0.9f}, {0.7f, 0.9f}, {0.5f, 0.2f}, {0.5f, 0.5f}};

// Which items each tool works on. The mop's probe works on item 3, its whole
// body on item 5; the spray and then the towel work on the shared items, in
// this order.
inline constexpr int kBrushedItem = 4;
inline constexpr int kMoppedItem = 3;
inline constexpr int kMoppedByBodyItem = 5;
inline constexpr int kSharedItems[] = {1, 2, 6, 7};

// The working area's place beside the finger, raw; some tools rescale it.
inline constexpr Vec2 kBrushProbeOffset{47, -301};
inline constexpr Vec2 kMopProbeOffset{0, -290};
inline constexpr Vec2 kSprayProbeOffset{38, 130};
inline constexpr Vec2 kTowelProbeOffset{0, 40};
inline constexpr float kSprayProbeScale = 0.5f;
inline constexpr float kTowelProbeScale = 0.8f;

// The spray flies to spot k for the k-th shared item and waits there.
inline constexpr Vec2 kSpraySpotPoints[] = {{}, {263, 286}, {879, 342}, {68, 101}, {74, 27}};
inline constexpr double kSprayPauses[] = {0, 0.2, 3.0, 3.0, 3.0};
// The spray emitter sits at the bottle's nozzle, in the bottle's own units.
inline constexpr Vec2 kNozzle{77, 172};

}  // namespace BathroomLayout

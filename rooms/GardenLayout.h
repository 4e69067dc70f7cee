#pragma once

#include "engine/Vec2.h"

// The garden's numbers, typed once: the room, its tests, the geometry tests and
// the screenshot tool read them from here. Points are design points unless
// marked raw; arrays are used from index 1. The dust bin's places are the
// litter bin's own (rooms/LitterBin.h).
namespace GardenLayout {

using engine::Vec2;

inline constexpr int kLitterCount = 15;
inline constexpr int kWallDirtCount = 8;
inline constexpr int kToolCount = 3;

inline constexpr const char* kBackground = "GV_Bg.png";
inline constexpr const char* kLitterFormat = "GV_Dust_%d.png";
inline constexpr const char* kWallDirtFormat = "GV_DustWall_%d.png";
inline constexpr const char* kToolFormat = "GV_mainTool_%d.png";
inline constexpr const char* kRing = "Round_Indication.png";

inline constexpr Vec2 kLitterHomes[] = {{},         {805, 119}, {620, 203}, {344, 133}, {46, 142},  {120, 306},
                                        {280, 206}, {824, 242}, {729, 348}, {503, 286}, {848, 328}, {722, 295},
                                        {443, 353}, {317, 279}, {251, 363}, {127, 220}};

// Wall dirt items 1 and 2 look alike: both show picture 1; item k from 3 on shows k - 1.
inline constexpr int kWallDirtImages[] = {0, 1, 1, 2, 3, 4, 5, 6, 7};
inline constexpr Vec2 kWallDirtPoints[] = {{},         {477, 240}, {254, 285}, {869, 466}, {214, 458},
                                           {409, 624}, {479, 276}, {762, 310}, {985, 358}};

// Entries of the tool position table: where the tool on duty waits and returns
// to, and where every tool waits for its turn and goes when it is done.
inline constexpr int kHome = 1;
inline constexpr int kOffScreenSpot = 2;
inline constexpr Vec2 kToolPoints[] = {{}, {81, 493}, {-500, 336}};

// Each tool's wall dirt items, in the order they are tested; tools come in 1, 2, 3.
inline constexpr int kMostToolItems = 3;
struct ToolItems {
  int count;
  int numbers[kMostToolItems];
};
inline constexpr ToolItems kToolItems[] = {{}, {2, {1, 2}}, {3, {6, 7, 8}}, {3, {3, 4, 5}}};

// Where the tool and its working area sit beside the finger, raw.
inline constexpr Vec2 kToolOffsets[] = {{}, {0, -100}, {0, -100}, {0, 0}};
inline constexpr Vec2 kProbeOffsets[] = {{}, {0, -175}, {0, -175}, {0, 25}};
// Opacity taken off per move event; both divide 255.
inline constexpr int kOpacitySteps[] = {0, 1, 5, 1};

// The probe starts this many half window widths to the right: far outside, unseen.
inline constexpr float kProbeParkingFactor = 10000;

}  // namespace GardenLayout

#pragma once

#include "engine/Vec2.h"

// The kitchen's numbers, typed once: the room, its tests, the geometry tests
// and the screenshot tool read them from here. Points are design points unless
// marked raw; arrays are used from index 1.
namespace KitchenLayout {

using engine::Vec2;

inline constexpr int kLitterCount = 5;
inline constexpr int kPatchCount = 4;
inline constexpr int kSpotCount = 11;
inline constexpr int kToolCount = 2;
inline constexpr int kKettleCount = 2;

inline constexpr const char* kBackground = "KV_Bg.png";
inline constexpr const char* kLitterFormat = "KV_DustbinObject_%d.png";
inline constexpr const char* kPatchFormat = "KV_WaterClear_%d.png";
inline constexpr const char* kSpotFormat = "KV_DustBrush_%d.png";
inline constexpr const char* kKettleFormat = "KV_Ketli_%d.png";
inline constexpr const char* kDropFile = "Common_water_drop.png";
inline constexpr const char* kArrowFile = "common_indication_Arrow.png";
// Tool k shows the bathroom's picture k + 2: the spray bottle and the towel.
inline constexpr const char* kToolFormat = "BC_MainTool_%d.png";
inline constexpr int kToolPictureOffset = 2;
inline constexpr int kSpray = 1;
inline constexpr int kTowel = 2;

inline constexpr Vec2 kLitterHomes[] = {{}, {116, 127}, {251, 133}, {400, 132}, {548, 128}, {683, 125}};

inline constexpr Vec2 kPatchPoints[] = {{}, {132, 377}, {48, 400}, {225, 400}, {118, 412}};
// Patch 4 is drawn at half the design scale; the drops sit on the patches at this raw scale.
inline constexpr int kHalfScalePatch = 4;
inline constexpr float kHalfScale = 0.5f;
inline constexpr float kPatchDropRawScale = 0.6f;
// The spray run starts from these patches only; patch 1 just fades with them.
inline constexpr int kFirstTargetPatch = 2;

// Dirt spot i: its picture number, its scale as a fraction of the design scale, its place.
struct Spot {
  int picture;
  float scaleFraction;
  Vec2 point;
};
inline constexpr Spot kSpots[] = {{},
                                  {1, 1.0f, {345, 380}},
                                  {1, 1.0f, {599, 376}},
                                  {2, 1.0f, {169, 502}},
                                  {2, 1.0f, {392, 501}},
                                  {2, 1.0f, {622, 503}},
                                  {3, 1.0f, {957, 466}},
                                  {4, 1.0f, {978, 304}},
                                  {5, kHalfScale, {769, 233}},
                                  {5, kHalfScale, {609, 239}},
                                  {5, kHalfScale, {219, 239}},
                                  {5, kHalfScale, {74, 236}}};

// Entries of the tool position table: the spray's home, the towel's, the off-screen spot.
inline constexpr int kOffScreenSpot = 3;
inline constexpr Vec2 kToolPoints[] = {{}, {895, 384}, {895, 384}, {1500, 384}};
inline constexpr Vec2 kSprayAnchor{0.3f, 0.2f};

// The spray's run goes to stops 2, 3 and 4 in turn and sprays the patch named for each stop.
inline constexpr int kFirstStop = 2;
inline constexpr int kLastStop = 4;
inline constexpr Vec2 kSprayStops[] = {{}, {}, {377, 500}, {184, 500}, {262, 499}};
inline constexpr int kPatchSprayedAtStop[] = {0, 0, 3, 2, 4};
inline constexpr float kRunRotation = -90.0f;

// The spray emitter at the bottle's nozzle, in the bottle's own units, turned to point left.
inline constexpr Vec2 kNozzle{0, 177};
inline constexpr float kNozzleRotation = -180.0f;

// The working area's place beside the finger, raw; the towel itself sits a little above the finger.
inline constexpr Vec2 kSprayProbeOffset{-22, 140};
inline constexpr Vec2 kTowelOffset{0, 20};
inline constexpr Vec2 kTowelProbeOffset{0, 50};
inline constexpr Vec2 kKettleProbeOffset{0, 50};

// The arrow hint's path while the spray is held.
inline constexpr Vec2 kArrowStart{141, 453};
inline constexpr Vec2 kArrowEnd{134, 386};
// Raw: where the spray run leaves the arrow for good.
inline constexpr Vec2 kArrowParking{100000, 100000};

// The tool tray: its panel, the kettles' slots in it, and where it waits (raw).
inline constexpr Vec2 kTrayBackgroundPoint{928, 380};
inline constexpr Vec2 kTraySlots[] = {{}, {927, 257}, {931, 474}};
inline constexpr Vec2 kTrayOutOfSight{1000, 0};
// Raw: how far the panel slides away once both kettles stand in place.
inline constexpr Vec2 kTrayBackgroundAway{500, 0};
inline constexpr Vec2 kKettlePlaces[] = {{}, {368, 421}, {539, 416}};
inline constexpr float kKettleScale = 0.7f;

}  // namespace KitchenLayout

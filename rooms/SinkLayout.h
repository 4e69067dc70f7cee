#pragma once

#include "engine/Vec2.h"

// The sink's numbers, typed once: the room, its tests, the geometry test and
// the screenshot tool read them from here. Points are design points unless
// marked raw; arrays are used from index 1.
namespace SinkLayout {

using engine::Vec2;

// Dirt items 1 to 7 wait for the water; item 8 is the lather the tool scrubs in.
inline constexpr int kDirtCount = 7;
inline constexpr int kLatherItem = 8;
inline constexpr int kItemCount = 8;
inline constexpr int kBubbleCount = 10;
// The one tool's pictures are numbered formats filled with 1.
inline constexpr int kToolNumber = 1;

inline constexpr const char* kBackground = "SV_Bg.png";
inline constexpr const char* kTapOff = "SV_Tap_1.png";
inline constexpr const char* kTapOn = "SV_Tap_2.png";
inline constexpr const char* kDirtItemFormat = "SV_Dust_%d.png";
inline constexpr const char* kToolFormat = "TV_mainTool_%d.png";
inline constexpr const char* kToolInUseFormat = "tV_Use_%d.png";
inline constexpr const char* kShower = "shower_particle.plist";
inline constexpr const char* kHandHint = "hand_indication_common.png";
inline constexpr const char* kArrowHint = "common_indication_Arrow.png";
inline constexpr const char* kWaterSound = "pouring_water.mp3";
inline constexpr const char* kScrubSound = "towel.mp3";

inline constexpr Vec2 kTapPoint{522, 595};
// In the tap's own space, multiplied by the design scale: the spout.
inline constexpr Vec2 kShowerPoint{104, 70};

inline constexpr Vec2 kDirtItemPoints[] = {{},         {684, 339}, {520, 244}, {631, 197}, {331, 224},
                                           {409, 433}, {715, 432}, {508, 304}, {517, 340}};

inline constexpr Vec2 kToolRestPoint{104, 169};
// Raw: the tool waits off the left edge whatever the design scale.
inline constexpr Vec2 kToolStartRaw{-500, 384};
inline constexpr Vec2 kToolAnchor{0.5f, 0.2f};
// The working area beside the finger, raw: under the brush head.
inline constexpr Vec2 kProbeOffset{-90, 69};
// The tool is taken only at full opacity.
inline constexpr int kPickThreshold = 254;

inline constexpr Vec2 kBubblePoints[] = {{},         {325, 442}, {482, 451}, {632, 474}, {751, 428}, {320, 339},
                                         {529, 358}, {737, 332}, {363, 247}, {602, 247}, {501, 174}};
// The lather's bubbles swell to this fraction of the design scale.
inline constexpr float kSwollenFraction = 2.0f;

// The hand shows the drag from the tool to the basin; the arrow points at the tap.
inline constexpr Vec2 kHandHintPath[] = {{}, {176, 200}, {517, 360}};
inline constexpr Vec2 kArrowHintPath[] = {{}, {483, 710}, {487, 682}};

}  // namespace SinkLayout

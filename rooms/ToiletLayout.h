#pragma once

#include "engine/Vec2.h"

// The toilet's numbers, typed once: the room, its tests, the geometry test and
// the screenshot tool read them from here. Points are design points unless
// marked raw; arrays are used from index 1.
namespace ToiletLayout {

using engine::Vec2;

inline constexpr int kToolCount = 2;
inline constexpr int kDirtLayerCount = 2;
inline constexpr int kBubbleCount = 10;

inline constexpr const char* kBackground = "TV_Bg.png";
inline constexpr const char* kDirtLayerFormat = "TV_Durt_%d.png";
inline constexpr const char* kToolFormat = "TV_mainTool_%d.png";
// The tool while the child holds it.
inline constexpr const char* kToolInUseFormat = "tV_Use_%d.png";
inline constexpr const char* kFlushFile = "Flush_1.png";
inline constexpr const char* kFlushedFile = "Flush_2.png";
inline constexpr const char* kHandHintFile = "hand_indication_common.png";
inline constexpr const char* kArrowHintFile = "common_indication_Arrow.png";

// Layer 1 is the dirt; layer 2 is what the brush rubs in over it, from nothing to full.
inline constexpr Vec2 kDirtLayerPoints[] = {{}, {495, 285}, {497, 286}};
inline constexpr int kRubbedInLayer = 2;
inline constexpr Vec2 kFlushPoint{692, 568};
// The sponge works on every bubble it reaches, in this order.
inline constexpr int kSpongedBubbles[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
inline constexpr Vec2 kBubblePoints[] = {{},         {425, 358}, {493, 377}, {554, 363}, {424, 308}, {512, 312},
                                         {571, 307}, {559, 258}, {511, 214}, {461, 231}, {444, 266}};

// The tray and its tools, in the tray's own space; the tray itself moves by raw offsets.
inline constexpr Vec2 kTrayBackgroundPoint{928, 380};
inline constexpr Vec2 kTraySlotPoints[] = {{}, {926, 434}, {985, 325}};
inline constexpr Vec2 kToolAnchors[] = {{}, {0.5f, 0.2f}, {0.9f, 0.9f}};
inline constexpr Vec2 kTrayOutRaw{1500, 0};
inline constexpr Vec2 kTrayInRaw{0, 0};
inline constexpr double kTrayWaitSeconds = 1.0;
inline constexpr double kTraySlideSeconds = 1.0;
inline constexpr double kTrayEaseRate = 2.0;

// Tool 2 waits dimmed below the pick threshold until tool 1 is done.
inline constexpr int kPickOpacity = 254;
inline constexpr int kDimmedOpacity = 200;

// The working area's place beside the finger, raw.
inline constexpr Vec2 kBrushProbeOffset{-90, 69};
inline constexpr Vec2 kSpongeProbeOffset{-177, -107};

// The hints: the hand from the tray to the dirt, the arrow down onto the handle.
inline constexpr Vec2 kHandHintPath[] = {{}, {890, 415}, {523, 268}};
inline constexpr Vec2 kArrowHintPath[] = {{}, {688, 667}, {690, 619}};
inline constexpr double kHandWaitSeconds = 2.0;
inline constexpr double kHandMoveSeconds = 1.0;
inline constexpr double kArrowMoveSeconds = 0.3;
// Where the arrow goes for good once the handle is pressed, raw.
inline constexpr Vec2 kArrowParkedRaw{100000, 100000};

inline constexpr double kToolBackSeconds = 0.5;
inline constexpr double kBubbleGrowSeconds = 1.0;
inline constexpr double kArrowAfterSeconds = 0.5;
inline constexpr double kFlushWaitSeconds = 2.0;
inline constexpr double kFlushShrinkSeconds = 1.0;

// Spoken praise after a celebration, one drawn at random, at most one per guard time.
inline constexpr const char* kPraiseVoices[] = {"",           "amzing.mp3",  "Excellent.mp3", "GOOD_JOB.mp3",
                                                "owsome.mp3", "perfect.mp3", "Well_Done.mp3"};
inline constexpr int kPraiseVoiceCount = 6;
inline constexpr double kPraiseGuardSeconds = 2.5;

}  // namespace ToiletLayout

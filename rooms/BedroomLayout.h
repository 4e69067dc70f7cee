#pragma once

#include "engine/Vec2.h"

// The bedroom's numbers, typed once: the room, its tests, the geometry tests
// and the screenshot tool read them from here. Points are design points unless
// marked raw; arrays are used from index 1 (the treated items from index 3).
namespace BedroomLayout {

using engine::Vec2;

inline constexpr int kLitterCount = 8;
inline constexpr int kPuddleCount = 3;
inline constexpr int kWindowDirtCount = 7;
// Window dirt 6 and 7 belong to no tool and have no ring.
inline constexpr int kRingedWindowDirtCount = 5;
inline constexpr int kToolCount = 3;

inline constexpr const char* kBackground = "RC_Bg.png";
inline constexpr const char* kBedFile = "RC_Bed.png";
inline constexpr const char* kWindowFile = "RC_Window.png";
inline constexpr const char* kLitterFormat = "RC_MoveBleObject_%d.png";
inline constexpr const char* kPuddleFormat = "Rc_waterOnFloor%d.png";
inline constexpr const char* kWindowDirtFormat = "rc_windows_Durt%d.png";
inline constexpr const char* kToolFormat = "RC_mainTool_%d.png";

inline constexpr Vec2 kBedPoint{517, 328};
inline constexpr Vec2 kWindowPoint{868, 564};

inline constexpr Vec2 kLitterHomes[] = {{},        {387, 121}, {771, 220}, {620, 191}, {126, 128},
                                        {98, 224}, {321, 341}, {690, 356}, {447, 254}};
inline constexpr Vec2 kPuddlePoints[] = {{}, {328, 185}, {787, 178}, {566, 172}};
inline constexpr Vec2 kWindowDirtPoints[] = {{},         {886, 597}, {442, 488}, {635, 648},
                                             {128, 413}, {950, 340}, {67, 645},  {239, 602}};

// Entries of the tool position table.
inline constexpr int kEntryPoint = 1;
inline constexpr int kOffScreenSpot = 2;
inline constexpr int kHome = 3;
inline constexpr Vec2 kToolPoints[] = {{}, {81, 493}, {-500, 336}, {146, 244}};

// Tool 1 mops the puddles, tool 2 rubs window dirt 1 and 2, tool 3 treats 3 to 5.
inline constexpr int kMop = 1;
inline constexpr int kRubber = 2;
inline constexpr int kTreater = 3;
inline constexpr int kRubbedWindowDirt[] = {1, 2};
inline constexpr int kTreatedWindowDirt[] = {3, 4, 5};
inline constexpr int kFirstTreated = 3;
inline constexpr int kLastTreated = 5;
// Opacity taken off per move event by the rubbing tools.
inline constexpr int kRubSteps[] = {0, 1, 5};

// Where the held tool and its working area stand beside the finger, raw.
inline constexpr Vec2 kToolOffsets[] = {{}, {0, -100}, {0, 60}, {0, 0}};
inline constexpr Vec2 kProbeOffsets[] = {{}, {0, -175}, {-40, 100}, {0, 25}};

// Tool 3 flies to the spot beside each item it treats.
inline constexpr Vec2 kTreatmentSpots[] = {{}, {}, {}, {654, 636}, {163, 404}, {985, 325}};

// The probe waits this many half window widths to the right, raw.
inline constexpr float kProbeStartFactor = 10000;

}  // namespace BedroomLayout

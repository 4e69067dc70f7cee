#pragma once

#include <array>
#include <string_view>

#include "engine/Vec2.h"

// The menus' numbers and picture names, typed once: the screens, their tests,
// the geometry tests and the children that play through the menus read them
// from here. Points are design points, before the design scale and the insets.
namespace MenusLayout {

using engine::Vec2;

// The leading part of a numbered file name such as "ls_level_%d.png", for
// finding any of its pictures.
constexpr std::string_view formatPrefix(std::string_view format) { return format.substr(0, format.find('%')); }

namespace Splash {
inline constexpr const char* kLogo = "vantrell_splashscren.png";
}  // namespace Splash

namespace Title {
inline constexpr const char* kBackground = "Main_Screen.png";
inline constexpr const char* kSparkle = "bg_sparkle.plist";
inline constexpr const char* kTitle = "Ms_Title.png";
inline constexpr const char* kPlayButton = "tbn_Play.png";
inline constexpr const char* kAudibleImage = "btn_Sound_On.png";
inline constexpr const char* kMutedImage = "btn_Sound_Off.png";

inline constexpr Vec2 kTitlePoint{534, 591};
inline constexpr Vec2 kPlayPoint{524, 324};
inline constexpr Vec2 kSoundPoint{524, 143};
inline constexpr float kTitleJumpHeight = 23;
}  // namespace Title

namespace LevelSelection {
inline constexpr const char* kBackground = "ls_bg.png";
inline constexpr const char* kSparkle = "bg_sparkle.plist";
inline constexpr const char* kHomeButton = "common_home.png";
inline constexpr const char* kThumbnailFormat = "ls_level_%d.png";
inline constexpr std::string_view kThumbnailPrefix = formatPrefix(kThumbnailFormat);
inline constexpr const char* kNextArrow = "ls_next.png";
inline constexpr const char* kPreviousArrow = "ls_prev.png";
inline constexpr const char* kRoomBurst = "trainEndParticles.plist";

// The arrows move outwards by the horizontal inset, the home button up by this
// much of the vertical one.
inline constexpr Vec2 kHomePoint{65, 700};
inline constexpr float kHomeInsetFactor = 2.6f;
inline constexpr Vec2 kNextPoint{869, 391};
inline constexpr Vec2 kPreviousPoint{131, 386};

// The thumbnail's hit test: a finger box from the touch point overlapping a
// target box from the thumbnail's centre.
inline constexpr Vec2 kFingerBox{150, 150};
inline constexpr Vec2 kTargetBox{200, 200};

// Slide distances are plain layer units: off one side, across, back to the middle.
inline constexpr float kSlideOut = 700;
inline constexpr float kSlideAcross = 1400;
}  // namespace LevelSelection

namespace Loading {
inline constexpr const char* kBackground = "Splash_ScreenLevel.png";
inline constexpr const char* kDot = "Dot.png";
inline constexpr int kDotCount = 3;
// Dot i stands at x = kDotsFrom.x * sx + kDotStep * i: the step is added after scaling.
inline constexpr Vec2 kDotsFrom{570, 181};
inline constexpr float kDotStep = 35;
}  // namespace Loading

namespace Settings {
inline constexpr const char* kItemFormat = "SettingItem%d.png";
inline constexpr const char* kAudibleImage = "SettingItem3.png";
inline constexpr const char* kMutedImage = "SettingItem4.png";

inline constexpr Vec2 kButtonPoint{65, 705};
inline constexpr Vec2 kBusyTimerPoint{384, 512};
// Opened, the leave button and the sound item stand this many settings-button
// widths to its right.
inline constexpr float kLeaveSpacing = 1.15f;
inline constexpr float kSoundSpacing = 2.3f;
inline constexpr float kJumpHeight = 30;
}  // namespace Settings

// What the launch shows before anything else: the splash.
inline constexpr std::array kShownAtLaunch{Splash::kLogo};

// The menus' pictures in the order a child meets them after the splash, read
// ahead before the rest of the pack.
inline constexpr std::array kMetFirst{Title::kBackground,
                                      Title::kSparkle,
                                      Title::kTitle,
                                      Title::kPlayButton,
                                      Title::kAudibleImage,
                                      Title::kMutedImage,
                                      Loading::kBackground,
                                      Loading::kDot,
                                      LevelSelection::kBackground,
                                      LevelSelection::kHomeButton,
                                      LevelSelection::kNextArrow,
                                      LevelSelection::kPreviousArrow};

}  // namespace MenusLayout

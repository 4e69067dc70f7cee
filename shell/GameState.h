#pragma once

#include "engine/Size.h"

// The process-wide state that outlives scene changes. Plain values on the main
// thread; nothing is saved, every launch starts from the values below.

class SettingPanel;

extern float Win_SizeX;
extern float Win_SizeY;
extern engine::Size My_ScreenSize;
extern bool isIphone5;
extern bool isIphone6;
extern int I5_Width;
extern int I5_Height;
// true: the music is muted. isBG_Sound is always its opposite.
extern bool isSoundOn;
extern bool isBG_Sound;
extern int level_count;
extern int which_level;

// Each room keeps its settings panel here during its own set-up only; the panel
// dies with the room, so these are never used elsewhere.
extern SettingPanel* sett_GardenView;
extern SettingPanel* sett_RMCleaning;
extern SettingPanel* sett_KitchenView;
extern SettingPanel* sett_BathView;
extern SettingPanel* sett_ToilateView;
extern SettingPanel* sett_ShinkView;

// Room numbers, as level selection shows them.
enum RoomNumber { kGarden = 1, kBedroom = 2, kKitchen = 3, kBathroom = 4, kToilet = 5, kSink = 6 };

// Back to the values of a fresh process (tests run many launches in one).
void resetGameState();

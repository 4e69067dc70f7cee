/*
 * Defines the shared globals and puts them back on request. The reset repeats the starting values
 * by hand, so a changed or added global has to be edited in both places.
 */
#include "shell/GameState.h"

float Win_SizeX = 0;
float Win_SizeY = 0;
engine::Size My_ScreenSize{0, 0};
bool isIphone5 = false;
bool isIphone6 = false;
int I5_Width = 0;
int I5_Height = 0;
bool isSoundOn = false;
bool isBG_Sound = true;
int level_count = 0;
int which_level = 0;

SettingPanel* sett_GardenView = nullptr;
SettingPanel* sett_RMCleaning = nullptr;
SettingPanel* sett_KitchenView = nullptr;
SettingPanel* sett_BathView = nullptr;
SettingPanel* sett_ToilateView = nullptr;
SettingPanel* sett_ShinkView = nullptr;

void resetGameState() {
  Win_SizeX = 0;
  Win_SizeY = 0;
  My_ScreenSize = {0, 0};
  isIphone5 = false;
  isIphone6 = false;
  I5_Width = 0;
  I5_Height = 0;
  isSoundOn = false;
  isBG_Sound = true;
  level_count = 0;
  which_level = 0;
  // Only the pointers are cleared here; no panel is deleted.
  sett_GardenView = sett_RMCleaning = sett_KitchenView = nullptr;
  sett_BathView = sett_ToilateView = sett_ShinkView = nullptr;
}

#include "screens/ScreenTable.h"

#include "engine/Node.h"
#include "menus/MenusLayout.h"
#include "menus/SettingPanel.h"
#include "menus/SplashScreen.h"
#include "rooms/RoomTable.h"
#include "shell/ScreenFactories.h"

void ScreenTable::install() {
  ScreenFactories& factories = screenFactories();
  factories.firstScene = [] { return SplashScreen::createScene(); };
  factories.roomScene = [](int room) { return RoomTable::sceneFactory(room); };
  factories.addSettingPanel = [](engine::Node* room, SettingPanel*& global, int z) {
    // global refers to the caller's own pointer, so each call replaces the panel it held.
    global = SettingPanel::create();
    room->addChild(global, z);
  };
}

std::span<const char* const> ScreenTable::shownFirst() { return MenusLayout::kMetFirst; }

std::span<const char* const> ScreenTable::shownAtLaunch() { return MenusLayout::kShownAtLaunch; }

#pragma once

#include <string>

#include "DriverHands.h"

// How the autoplay cleans a room, chosen by the room's class.
class RoomStrategies {
 public:
  // Cleans the room on screen through `run`; true when it ended finished.
  static bool clean(const std::string& roomClass, const DriverHands::Run& run);
};

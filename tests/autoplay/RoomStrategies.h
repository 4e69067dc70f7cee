#pragma once

#include <string>

#include "DriverHands.h"

// How the autoplay cleans a room: as a child who knows no room, from what the
// scene shows, or with the room's own child, chosen by the room's class.
class RoomStrategies {
 public:
  // Cleans the room on screen through `run`; true when it ended finished.
  static bool byLooking(const std::string& roomClass, const DriverHands::Run& run);
  // The room's own child where there is one, else by looking.
  static bool byRoom(const std::string& roomClass, const DriverHands::Run& run);
};

/*
 * Two ways to finish a room on screen; a class without its own player falls back to looking, which
 * ignores the name.
 */
#include "RoomStrategies.h"

#include "GenericChild.h"
#include "RoomPlayer.h"

bool RoomStrategies::byLooking(const std::string&, const DriverHands::Run& run) { return GenericChild(run).clean(); }

bool RoomStrategies::byRoom(const std::string& roomClass, const DriverHands::Run& run) {
  const std::unique_ptr<RoomPlayer> player = RoomPlayer::forRoom(roomClass, run);
  return player ? player->finish() : byLooking(roomClass, run);
}

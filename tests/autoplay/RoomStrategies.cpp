#include "RoomStrategies.h"

#include <map>

#include "BathroomChild.h"
#include "BedroomPlayer.h"
#include "GardenChild.h"
#include "GenericChild.h"
#include "KitchenChild.h"
#include "SinkChild.h"
#include "ToiletChild.h"
#include "engine/FileNames.h"
#include "rooms/SinkLayout.h"

namespace {

using Run = DriverHands::Run;
using Strategy = bool (*)(const Run&);

bool garden(const Run& run) {
  GardenChild child(run);
  return child.binTheLitter() && child.cleanTheWalls();
}

bool bedroom(const Run& run) { return BedroomPlayer(run).cleanTheBedroom(); }
bool kitchen(const Run& run) { return KitchenChild(run).finishKitchen(); }
bool bathroom(const Run& run) { return BathroomChild(run).cleanTheBathroom(); }

bool toilet(const Run& run) {
  ToiletChild child(run);
  const bool flushed = child.brush() && child.spongeAndFlush();
  child.run("wait 3.5");
  return flushed;
}

bool sink(const Run& run) {
  SinkChild child(run);
  if (!child.scrubTheBasin()) return false;
  child.run("wait 2.1");
  child.runTheWater();
  child.run("wait 2.5");
  for (int item = 1; item <= SinkLayout::kItemCount; ++item) {
    if (child.node(engine::numberedFile("SV_Dust_%d.png", item))["opacity"] != 0) return false;
  }
  return true;
}

const std::map<std::string, Strategy>& strategies() {
  static const std::map<std::string, Strategy> byClass = {
      {"GardenView", garden},           {"RoomCleanning", bedroom},
      {"kitchenCleaningView", kitchen}, {"BathRoomViewCleanning", bathroom},
      {"ToilateView", toilet},          {"ShinkView", sink},
  };
  return byClass;
}

}  // namespace

bool RoomStrategies::byLooking(const std::string&, const Run& run) { return GenericChild(run).clean(); }

bool RoomStrategies::byRoom(const std::string& roomClass, const Run& run) {
  const auto found = strategies().find(roomClass);
  return found == strategies().end() ? byLooking(roomClass, run) : found->second(run);
}

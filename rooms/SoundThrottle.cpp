/*
 * Closes the throttle as it grants it, so asking twice succeeds once.
 */
#include "rooms/SoundThrottle.h"

#include "shell/ScreenSupport.h"

bool SoundThrottle::tryStart(engine::Node* timer) {
  if (isBusy(timer)) return false;
  startBusyTimer(timer, kSeconds);
  return true;
}

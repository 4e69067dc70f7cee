/*
 * Switches the engine's one event dispatcher; calls are not counted, so a single on() ends every
 * lock.
 */
#include "rooms/InputLock.h"

#include "engine/Director.h"
#include "engine/Node.h"

void InputLock::off() { engine::Director::instance().eventDispatcher().setEnabled(false); }

void InputLock::on() { engine::Director::instance().eventDispatcher().setEnabled(true); }

void InputLock::forSeconds(engine::Node* room, double seconds) {
  off();
  room->scheduleOnce([] { on(); }, seconds);
}

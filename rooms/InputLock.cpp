#include "rooms/InputLock.h"

#include "engine/Director.h"

void InputLock::off() { engine::Director::instance().eventDispatcher().setEnabled(false); }

void InputLock::on() { engine::Director::instance().eventDispatcher().setEnabled(true); }

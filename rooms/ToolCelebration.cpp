/*
 * Starts the sound through SoundPolicy, then gives the room a fresh burst as a child, unscaled at
 * the design centre, and returns it.
 */
#include "rooms/ToolCelebration.h"

#include "engine/Layer.h"
#include "engine/ParticleSystem.h"
#include "shell/DesignGrid.h"
#include "shell/SoundPolicy.h"

engine::ParticleSystem* ToolCelebration::play(engine::Layer* room) {
  SoundPolicy::playEffect("completion.mp3");
  engine::ParticleSystem* burst = engine::ParticleSystem::create(kFile);
  room->addChild(burst, kZOrder);
  burst->setScale(1.0f);
  burst->setPosition(designCentre());
  return burst;
}

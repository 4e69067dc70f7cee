/*
 * Maps a pair of GL blend factors to an SDL blend mode; the two known sources are treated alike,
 * so the destination decides.
 */
#include "hosts/render/ParticleBlend.h"

#include <string>

#include "engine/Warnings.h"

SDL_BlendMode ParticleBlend::fromGL(int source, int destination) {
  const bool knownSource = source == kSourceAlpha || source == kOne;
  if (knownSource && destination == kOne) return SDL_BLENDMODE_ADD;
  if (knownSource && destination == kOneMinusSourceAlpha) return SDL_BLENDMODE_BLEND;
  const std::string pair = std::to_string(source) + "/" + std::to_string(destination);
  // The pair is part of the key, so each unsupported combination gets its own warning.
  engine::Warnings::once("blend:" + pair, "particle blend factors " + pair + " are not supported; drawn blended");
  return SDL_BLENDMODE_BLEND;
}

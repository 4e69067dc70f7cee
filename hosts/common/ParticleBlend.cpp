/*
 * Matches a pair of blend factors to one of two modes, with Alpha as the fallback.
 */
#include "hosts/common/ParticleBlend.h"

#include <string>

#include "engine/Warnings.h"

DrawList::Blend ParticleBlend::fromGL(int source, int destination) {
  const bool knownSource = source == kSourceAlpha || source == kOne;
  if (knownSource && destination == kOne) return DrawList::Blend::Additive;
  if (knownSource && destination == kOneMinusSourceAlpha) return DrawList::Blend::Alpha;
  const std::string pair = std::to_string(source) + "/" + std::to_string(destination);
  // The pair is part of the subject, so emitters sharing an unsupported pair cause one warning.
  engine::Warnings::once("blend:" + pair, "particle blend factors " + pair + " are not supported; drawn blended");
  return DrawList::Blend::Alpha;
}

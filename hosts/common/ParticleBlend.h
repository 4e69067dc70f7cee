#pragma once

#include "hosts/common/DrawList.h"

// An emitter's blend factors, given as GL enums in its description, as a blend
// mode for straight-alpha pictures. Pictures are not premultiplied here, so a
// source factor of one means the same as source alpha.
class ParticleBlend {
 public:
  static constexpr int kOne = 1;
  static constexpr int kSourceAlpha = 770;
  static constexpr int kOneMinusSourceAlpha = 771;

  static DrawList::Blend fromGL(int source, int destination);
};

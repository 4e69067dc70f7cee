#pragma once

#include "engine/Size.h"

// How the launch sorts a physical window size into a phone class. Sizes are
// compared exactly; the first matching row of the orientation's table applies.
struct ScreenClass {
  engine::Size screenSize;  // My_ScreenSize
  bool largePhone = false;  // sets isIphone6
  bool phone = false;       // sets isIphone5
  bool landscape = false;   // which inset a phone row sets: I5_Width, else I5_Height

  static ScreenClass classify(float width, float height);
};

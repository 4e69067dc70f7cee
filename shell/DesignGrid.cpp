/*
 * Turns design grid positions into window positions. The window size is read from the director on
 * each call and nothing is cached, so a result holds only for the size at that moment.
 */
#include "shell/DesignGrid.h"

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Touch.h"

engine::Vec2 designScale() {
  const engine::Size window = engine::Director::instance().winSize();
  // A 2048 x 1536 window gives (2, 2). A square window fails both comparisons and so gets a 1024 x
  // 1024 grid.
  const float gridWidth = window.width < window.height ? kPortraitDesignSize.width : kLandscapeDesignSize.width;
  const float gridHeight = window.width > window.height ? kLandscapeDesignSize.height : kPortraitDesignSize.height;
  return {window.width / gridWidth, window.height / gridHeight};
}

float meanScale() {
  const engine::Vec2 scale = designScale();
  return (scale.x + scale.y) / 2.0f;
}

engine::Vec2 designPoint(float x, float y) {
  const engine::Vec2 scale = designScale();
  return {x * scale.x, y * scale.y};
}

engine::Vec2 designPoint(engine::Vec2 point) { return designPoint(point.x, point.y); }

engine::Vec2 designCentre() { return designPoint(kDesignCentre); }

engine::Vec2 touchPoint(const engine::Node* layer, const engine::Touch* touch) {
  const engine::Vec2 gl = engine::Director::instance().convertToGL(touch->locationInView());
  return layer->convertToNodeSpace(gl);
}

/*
 * Derives positions and sizes from the director's visible rectangle, read afresh on each call. The
 * centre feeds the layer position, and the frame size feeds the cover size.
 */
#include "scene/Util.h"

#include "engine/app/Director.h"
#include "scene/BaseScene.h"

engine::Vec2 Util::getDisplayCenterPos() {
  auto* director = engine::Director::getInstance();
  const engine::Vec2 origin = director->getVisibleOrigin();
  const engine::Size size = director->getVisibleSize();
  return engine::Vec2(origin.x + size.width / 2, origin.y + size.height / 2);
}

engine::Vec2 Util::getResolutionZeroPos() {
  const engine::Vec2 center = getDisplayCenterPos();
  // A visible area of 640 x 1136 at origin 0 has its centre at (320, 568), which gives (-55, -99).
  return engine::Vec2(static_cast<float>(static_cast<int>(center.x - BaseScene::kDesignCenterX)),
                      static_cast<float>(static_cast<int>(center.y - BaseScene::kDesignCenterY)));
}

engine::Size Util::getDisplayVisibleSize() {
  auto* director = engine::Director::getInstance();
  const engine::Vec2 origin = director->getVisibleOrigin();
  const engine::Size size = director->getVisibleSize();
  // With 750 x 1334 visible at origin (0, 100), the frame is 750 x 1534.
  return engine::Size(size.width + origin.x * 2, size.height + origin.y * 2);
}

engine::Size Util::getDisplayBigCoverSize() {
  const engine::Size frame = getDisplayVisibleSize();
  return engine::Size(frame.width * 2, frame.height * 2);
}

/*
 * Takes the window size once, in init(), so the director must know it before then.
 */
#include "engine/2d/Scene.h"

#include "engine/app/Director.h"

namespace engine {

Scene::Scene() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

bool Scene::init() {
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

}  // namespace engine

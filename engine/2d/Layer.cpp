/*
 * Reads the window size once, in init(), after the constructor has set the placement flags.
 */
#include "engine/2d/Layer.h"

#include "engine/app/Director.h"

namespace engine {

Layer::Layer() {
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

bool Layer::init() {
  if (!Node::init()) return false;
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

}  // namespace engine

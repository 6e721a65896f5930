/*
 * Makes one swallowing listener on first need and afterwards only switches it on and off, so
 * repeated enabling never registers a second one.
 */
#include "scene/miniGame/BgTouchBlocker.h"

#include "engine/2d/Node.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"

namespace MiniGame {

void BgTouchBlocker::setEnable(engine::Node* owner, bool enable) {
  _enable = enable;
  if (_enable && !_listener) {
    _listener = engine::EventListenerTouchOneByOne::create();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    owner->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener, owner);
  }
  if (_listener) _listener->setEnabled(_enable);
}

void BgTouchBlocker::setActive(bool active) {
  // The stored flag is left untouched, so deactivating and reactivating the layer restores
  // whatever was chosen before.
  if (_listener) _listener->setEnabled(active && _enable);
}

}  // namespace MiniGame

/*
 * Attaches a touch listener that checks the node's bounds before asking the given function.
 */
#include "util/config/ConfigTouch.h"

#include "engine/2d/Node.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"
#include "engine/math/Rect.h"

namespace Config {

void listenTouchInside(engine::Node* node, std::function<bool()> onTouch) {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [node, onTouch = std::move(onTouch)](engine::Touch* touch, engine::Event*) {
    // The rectangle starts at zero because the touch is converted to the node's own space. The
    // size is read at each touch, so later resizing counts.
    const engine::Rect area(engine::Vec2::ZERO, node->getContentSize());
    if (!area.containsPoint(node->convertTouchToNodeSpace(touch))) return false;
    return onTouch ? onTouch() : false;
  };
  node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

}  // namespace Config

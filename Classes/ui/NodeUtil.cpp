/*
 * Answers whether a node can be seen, and asks that again as each touch begins to decide whether
 * the node's listener takes it.
 */
#include "ui/NodeUtil.h"

#include "engine/2d/Node.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"

bool NodeUtil::isVisibleOnDisplay(const engine::Node* node) {
  return node && node->isVisibleOnScreen();
}

void NodeUtil::swallowTouchesWhileVisible(engine::Node* node) {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // Returning true claims the touch, which is then swallowed; false lets it go on to listeners
  // behind the node.
  listener->onTouchBegan = [node](engine::Touch*, engine::Event*) { return isVisibleOnDisplay(node); };
  listener->onTouchMoved = [](engine::Touch*, engine::Event*) {};
  listener->onTouchEnded = [](engine::Touch*, engine::Event*) {};
  node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

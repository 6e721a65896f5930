/*
 * Shows and resumes a node with its whole subtree, or hides and pauses it, by recursing through
 * the child lists.
 */
#include "scene/miniGame/ScreenServices.h"

#include "engine/2d/Node.h"
#include "engine/app/Director.h"

namespace MiniGame {
namespace {

void setDescendantsRunning(engine::Node* node, bool running) {
  for (engine::Node* child : node->getChildren()) {
    if (running) {
      child->resume();
    } else {
      child->pause();
    }
    setDescendantsRunning(child, running);
  }
}

}  // namespace

ScreenServices::ScreenServices() : _winSize(engine::Director::getInstance()->getWinSize()) {}

void ScreenServices::setNodeTreeActive(engine::Node* node, bool active) {
  if (!node) return;
  // Only this node's visible flag changes; the descendants keep their own flags for when it is
  // shown again.
  node->setVisible(active);
  if (active) {
    node->resume();
  } else {
    node->pause();
  }
  setDescendantsRunning(node, active);
}

}  // namespace MiniGame

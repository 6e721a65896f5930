#include "ui/NodeUtil.h"

#include "engine/2d/Node.h"

bool NodeUtil::isVisibleOnDisplay(const engine::Node* node) {
  if (!node) return false;
  for (const engine::Node* n = node; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

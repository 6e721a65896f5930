/*
 * Draws a subtree between a pushed clip rectangle and its pop; with clipping off or no renderer it
 * falls back to the plain Node visit.
 */
#include "engine/2d/ClippingRectangleNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingRectangleNode* ClippingRectangleNode::create() { return create(Rect::ZERO); }

ClippingRectangleNode* ClippingRectangleNode::create(const Rect& clippingRegion) {
  auto* node = new ClippingRectangleNode();
  node->init();
  node->region_ = clippingRegion;
  node->autorelease();
  return node;
}

void ClippingRectangleNode::visit(Renderer* renderer, const AffineTransform& parentTransform) {
  if (!isVisible()) return;
  if (!renderer || !enabled_) {
    Node::visit(renderer, parentTransform);
    return;
  }
  // The region is in this node's own space, hence the combined transform. Each push needs the
  // popClip below.
  renderer->pushClipRect(parentTransform * getNodeToParentTransform(), region_);
  Node::visit(renderer, parentTransform);
  renderer->popClip();
}

}  // namespace engine

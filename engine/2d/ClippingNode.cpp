/*
 * Draws children through a stencil in two bracketed renderer passes: the stencil's drawing first,
 * then the children's. The stencil sits outside the child list, so its reference count and its
 * enter and exit callbacks are handled by hand here. setStencil is where one stencil replaces
 * another and where the new one catches up with a node that is already running.
 */
#include "engine/2d/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
  auto* node = new ClippingNode();
  if (!node->init(stencil)) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

bool ClippingNode::init() { return init(nullptr); }

bool ClippingNode::init(Node* stencil) {
  // Qualified on purpose: a plain init() would reach the override above and recurse without end.
  if (!Node::init()) return false;
  setStencil(stencil);
  return true;
}

ClippingNode::~ClippingNode() {
  if (stencil_) {
    if (stencil_->isRunning()) stencil_->onExit();
    stencil_->release();
  }
}

void ClippingNode::setStencil(Node* stencil) {
  if (stencil == stencil_) return;
  // Retained before the old stencil is released, in case the old one holds the last other
  // reference to the new one.
  if (stencil) stencil->retain();
  Node* old = stencil_;
  stencil_ = stencil;
  if (old) {
    if (old->isRunning()) {
      old->onExitTransitionDidStart();
      old->onExit();
    }
    old->release();
  }
  // A stencil set on a running node has missed both enter callbacks, so it gets them now.
  if (stencil_ && isRunning()) {
    stencil_->onEnter();
    stencil_->onEnterTransitionDidFinish();
  }
}

void ClippingNode::onEnter() {
  Node::onEnter();
  if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
  Node::onEnterTransitionDidFinish();
  if (stencil_ && stencil_->isRunning()) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
  if (stencil_) stencil_->onExitTransitionDidStart();
  Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
  if (stencil_ && stencil_->isRunning()) stencil_->onExit();
  Node::onExit();
}

void ClippingNode::visit(Renderer* renderer, const AffineTransform& parentTransform) {
  if (!isVisible()) return;
  if (!renderer || !stencil_) {
    Node::visit(renderer, parentTransform);
    return;
  }
  // The stencil is not a child, so its full transform is worked out here.
  const AffineTransform world = parentTransform * getNodeToParentTransform();
  renderer->beginStencil();
  stencil_->visit(renderer, world);
  renderer->endStencil(alphaThreshold_, inverted_);
  Node::visit(renderer, parentTransform);
  renderer->endClipping();
}

}  // namespace engine

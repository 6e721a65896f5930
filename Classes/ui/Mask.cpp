/*
 * Builds a node at the display centre that carries one oversized colour layer and a
 * touch-swallowing listener; the create functions differ only in the colour that reaches init.
 */
#include "ui/Mask.h"

#include "engine/2d/LayerColor.h"
#include "scene/Util.h"
#include "ui/NodeUtil.h"

Mask* Mask::create(const engine::Color4B& color) {
  auto* mask = new Mask();
  if (!mask->init(color)) {
    delete mask;
    return nullptr;
  }
  mask->autorelease();
  return mask;
}

Mask* Mask::create() { return create(TRANSPARENT_COLOR); }

Mask* Mask::createBlack() { return create(BLACK_COLOR); }

engine::LayerColor* Mask::getLayer() const {
  const auto& children = getChildren();
  // The cast is unchecked. It holds because init adds the colour layer first, so a child placed
  // ahead of it would be returned as the wrong type.
  return children.empty() ? nullptr : static_cast<engine::LayerColor*>(children.front());
}

bool Mask::init(const engine::Color4B& color) {
  if (!engine::Node::init()) return false;
  setPosition(Util::getDisplayCenterPos());

  const engine::Size cover = Util::getDisplayBigCoverSize();
  engine::LayerColor* layer = engine::LayerColor::create(color, cover.width, cover.height);
  if (!layer) return false;
  // Centred on the node, so the cover reaches past every edge of the frame.
  layer->setIgnoreAnchorPointForPosition(false);
  layer->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  layer->setPosition(engine::Vec2::ZERO);
  addChild(layer);

  NodeUtil::swallowTouchesWhileVisible(this);
  return true;
}

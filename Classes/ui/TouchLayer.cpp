/*
 * Puts an invisible layer under the touch node and uses its size and anchor as the hit area, which
 * TouchNode asks for through _isInNode. The shorter create forms fill in a centred anchor, no
 * swallowing, or both.
 */
#include "ui/TouchLayer.h"

#include "engine/2d/Layer.h"

TouchLayer* TouchLayer::create(const engine::Size& size, const engine::Vec2& anchor, bool swallow) {
  auto* layer = new TouchLayer();
  if (!layer->init(size, anchor, swallow)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

TouchLayer* TouchLayer::create(const engine::Size& size, const engine::Vec2& anchor) {
  return create(size, anchor, false);
}

TouchLayer* TouchLayer::create(const engine::Size& size, bool swallow) {
  return create(size, engine::Vec2::ANCHOR_MIDDLE, swallow);
}

TouchLayer* TouchLayer::create(const engine::Size& size) { return create(size, engine::Vec2::ANCHOR_MIDDLE, false); }

bool TouchLayer::init(const engine::Size& size, const engine::Vec2& anchor, bool swallow) {
  if (!TouchNode::init(swallow)) return false;
  _layer = engine::Layer::create();
  if (!_layer) return false;
  _layer->setContentSize(size);
  _layer->setAnchorPoint(anchor);
  addChild(_layer);
  return true;
}

// The anchor is a fraction of the size and is applied at each hit test, so a resize needs no
// further step.
void TouchLayer::changeSize(const engine::Size& size) { _layer->setContentSize(size); }

engine::Size TouchLayer::getLayerSize() const { return _layer->getContentSize(); }

bool TouchLayer::_isInNode(const engine::Vec2& worldPoint) const {
  const engine::Vec2 point = convertToNodeSpace(worldPoint);
  engine::Rect rect = _layer->getBoundingBox();
  // The layer is placed by its corner whatever its anchor, so the hit rectangle is re-centred here.
  const engine::Vec2& anchor = _layer->getAnchorPoint();
  // A 100 by 40 box at the origin with a centred anchor moves from (0, 0) to (-50, -20), and so
  // reaches 50 and 20 points to each side.
  rect.origin.x -= rect.size.width * anchor.x;
  rect.origin.y -= rect.size.height * anchor.y;
  return rect.containsPoint(point);
}

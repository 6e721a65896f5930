/*
 * Classifies a drag by how far the touch now lies from where it started, not from its previous
 * position, so a slow drag counts like a fast one. The move handler is installed only after the
 * base layer's init has succeeded.
 */
#include "ui/FlickLayer.h"

#include <cmath>

#include "engine/event/Touch.h"

FlickLayer* FlickLayer::create(const engine::Size& size) { return create(size, engine::Vec2::ANCHOR_MIDDLE, false); }

FlickLayer* FlickLayer::create(const engine::Size& size, const engine::Vec2& anchor) {
  return create(size, anchor, false);
}

FlickLayer* FlickLayer::create(const engine::Size& size, const engine::Vec2& anchor, bool swallow) {
  auto* layer = new FlickLayer();
  if (!layer->init(size, anchor, swallow)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool FlickLayer::init(const engine::Size& size, const engine::Vec2& anchor, bool swallow) {
  if (!TouchLayer::init(size, anchor, swallow)) return false;
  setMoveEvent([this](engine::Touch* touch, engine::Event*) { onMoved(touch); });
  return true;
}

void FlickLayer::onMoved(engine::Touch* touch) {
  const engine::Vec2 from = touch->getStartLocation();
  const engine::Vec2 to = touch->getLocation();
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  if (std::fabs(dx) < kFlickDistance && std::fabs(dy) < kFlickDistance) return;
  cancel();
  if (!_flickEvent) return;
  eFLICK_DIRECTION direction = LEFT;
  // A move of (80, 50) gives UP. LEFT needs no test: the early return has ensured that one axis
  // reached 50, and the other three directions are ruled out here.
  if (dy >= kFlickDistance) {
    direction = UP;
  } else if (dy <= -kFlickDistance) {
    direction = DOWN;
  } else if (dx >= kFlickDistance) {
    direction = RIGHT;
  }
  FlickEvent handler = _flickEvent;
  handler(direction);
}

/*
 * Turns raw touches into widget events and a press highlight. setTouchEnabled creates or drops the
 * listener, whose lambdas forward to the virtual onTouch methods; these update the highlight
 * through setHighlighted and then call report, which runs the callbacks. Whether a touch is inside
 * is decided by hitTest, which subclasses can override.
 */
#include "engine/ui/Widget.h"

#include "engine/base/RefPtr.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"

namespace engine {
namespace ui {

Widget::Widget() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

Widget::~Widget() {
  if (listener_) {
    // The lambdas capture this, so the listener must not stay registered after the widget is gone.
    getEventDispatcher()->removeEventListener(listener_);
    listener_->release();
  }
}

bool Widget::init() { return Node::init(); }

void Widget::setTouchEnabled(bool enabled) {
  if (enabled == touchEnabled_) return;
  touchEnabled_ = enabled;
  if (enabled) {
    listener_ = EventListenerTouchOneByOne::create();
    listener_->retain();
    // A new listener is made at each enabling, so the stored choice has to be applied again.
    listener_->setSwallowTouches(swallowTouches_);
    listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
  } else if (listener_) {
    getEventDispatcher()->removeEventListener(listener_);
    listener_->release();
    listener_ = nullptr;
    highlighted_ = false;
  }
}

void Widget::setSwallowTouches(bool swallow) {
  swallowTouches_ = swallow;
  if (listener_) listener_->setSwallowTouches(swallow);
}

bool Widget::hitTest(const Vec2& worldPoint) const {
  const Vec2 local = convertToNodeSpace(worldPoint);
  return Rect(Vec2::ZERO, getContentSize()).containsPoint(local);
}

void Widget::setHighlighted(bool highlighted) {
  if (highlighted == highlighted_) return;
  highlighted_ = highlighted;
  onPressStateChanged(highlighted);
}

void Widget::report(TouchEventType type) {
  // A callback may release the widget; this reference keeps it alive until the click callback has
  // also run.
  RefPtr<Widget> keep(this);
  if (touchCallback_) touchCallback_(this, type);
  if (type == TouchEventType::ENDED && clickCallback_) clickCallback_(this);
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
  // Enabled and visible are checked only here, so a touch already accepted still reports its end
  // if the widget is disabled midway.
  if (!enabled_ || !isVisibleOnScreen() || !hitTest(touch->getLocation())) return false;
  setHighlighted(true);
  report(TouchEventType::BEGAN);
  return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
  // The highlight goes off when the finger leaves and returns when it comes back; MOVED is
  // reported either way.
  setHighlighted(hitTest(touch->getLocation()));
  report(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
  const bool inside = hitTest(touch->getLocation());
  setHighlighted(false);
  report(inside ? TouchEventType::ENDED : TouchEventType::CANCELLED);
}

void Widget::onTouchCancelled(Touch*, Event*) {
  setHighlighted(false);
  report(TouchEventType::CANCELLED);
}

}  // namespace ui
}  // namespace engine

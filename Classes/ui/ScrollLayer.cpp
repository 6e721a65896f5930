/*
 * Puts a Scroll engine behind a clipped layer. The listener passes touches that begin inside the
 * view to the engine, and update() turns uneven frame times into the engine's fixed steps. The
 * layer's content size is the view size, which both the hit test and moveToTop rely on; the
 * scrolled size is kept apart in _contentSize.
 */
#include "ui/ScrollLayer.h"

#include "engine/2d/ClippingRectangleNode.h"
#include "engine/app/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"
#include "ui/Scroll.h"

ScrollLayer* ScrollLayer::create(const engine::Size& view, engine::Node* content, const engine::Size& contentSize,
                                 const Option& option) {
  auto* layer = new ScrollLayer();
  if (!layer->init(view, content, contentSize, option)) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// The engine belongs to this layer; the content it moves is a child of the clip node.
ScrollLayer::~ScrollLayer() { delete _scroll; }

bool ScrollLayer::init(const engine::Size& view, engine::Node* content, const engine::Size& contentSize,
                       const Option& option) {
  if (!content || !engine::Layer::init()) return false;
  _content = content;
  _contentSize = contentSize;
  setContentSize(view);

  auto* clip = engine::ClippingRectangleNode::create(engine::Rect(0, 0, view.width, view.height));
  clip->addChild(content);
  addChild(clip);

  Scroll::Option scrollOption;
  scrollOption.horizontal = option.horizontal;
  scrollOption.vertical = option.vertical;
  _scroll = new Scroll(content, view, contentSize, scrollOption);
  scheduleUpdate();

  auto* listener = engine::EventListenerTouchOneByOne::create();
  // Touches are shared, so listeners behind this one, such as those of buttons in the content, can
  // still receive them.
  listener->setSwallowTouches(false);
  listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
  listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
  listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  return true;
}

bool ScrollLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
  // Refusing the touch here also keeps its later moves and end from reaching the engine.
  if (!isTouchInLayer(touch)) return false;
  _scroll->touchBegan(touch);
  return true;
}

void ScrollLayer::onTouchMoved(engine::Touch* touch, engine::Event*) { _scroll->touchMoved(touch); }

void ScrollLayer::onTouchEnded(engine::Touch* touch, engine::Event*) { _scroll->touchEnded(touch); }

bool ScrollLayer::isTouchInLayer(engine::Touch* touch) const {
  if (!touch) return false;
  // Tested in the layer's own space, so its position and scale on screen do not matter. The edges
  // count as inside.
  const engine::Vec2 point = convertToNodeSpace(touch->getLocation());
  const engine::Size& size = getContentSize();
  return point.x >= 0 && point.x <= size.width && point.y >= 0 && point.y <= size.height;
}

void ScrollLayer::update(float dt) {
  const double interval = engine::Director::getInstance()->getAnimationInterval();
  _accumulator += dt;
  // With an interval of 1/60 s, a frame of 0.04 s runs two steps and carries about 0.007 s over.
  // An interval of 0 would loop for ever, hence the first test.
  while (interval > 0 && _accumulator >= interval) {
    _scroll->update();
    _accumulator -= static_cast<float>(interval);
  }
}

void ScrollLayer::moveToTop() {
  // A relative move that reaches the top from y = 0: view 400 and content 1000 give -600, which
  // lines up the upper edges for content anchored at its bottom left.
  _scroll->moveView(engine::Vec2(0, getContentSize().height - _contentSize.height));
}

void ScrollLayer::cancel() { _scroll->cancel(); }

/*
 * Turns touches on the thumb into an on or off state. The end of a touch goes to autoMoved, which
 * slides the thumb and calls setState when it arrives, so state, picture and callback change 0.1
 * seconds after the finger lifts. During a drag or slide _state still holds the old value.
 */
#include "shop/Toggle.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "engine/2d/Sprite.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/event/Event.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"

Toggle* Toggle::create(const std::string& basePath, const std::string& onPath, const std::string& offPath) {
  auto* toggle = new (std::nothrow) Toggle();
  if (toggle && toggle->init(basePath, onPath, offPath)) {
    toggle->autorelease();
    return toggle;
  }
  delete toggle;
  return nullptr;
}

bool Toggle::init(const std::string& basePath, const std::string& onPath, const std::string& offPath) {
  if (!engine::Node::init()) return false;
  _onPath = onPath;
  _offPath = offPath;
  _base = engine::Sprite::create(basePath);
  _thumb = engine::Sprite::create(offPath);
  if (!_base || !_thumb) return false;
  addChild(_base);
  addChild(_thumb);
  const float baseWidth = _base->getContentSize().width;
  const float thumbWidth = _thumb->getContentSize().width;
  // The ends are positions of the thumb's centre measured from the base's centre: a base of 100
  // and a thumb of 40 give 30 and -30. The base must be at least as wide as the thumb, or the
  // clamp in the drag gets reversed bounds.
  _onX = baseWidth / 2 - thumbWidth / 2;
  _offX = thumbWidth / 2 - baseWidth / 2;
  createThumbEvent();
  setState(false);
  _thumb->setPositionX(_offX);
  return true;
}

// The callback runs even if the state was already the same. The thumb is not moved here; autoMoved
// does that first.
void Toggle::setState(bool on) {
  _thumb->stopAllActions();
  _state = on;
  _thumb->setTexture(on ? _onPath : _offPath);
  const Callback& callback = on ? _onCallback : _offCallback;
  if (callback) callback();
}

void Toggle::autoMoved(bool on) {
  _thumb->stopAllActions();
  const engine::Vec2 target(on ? _onX : _offX, _thumb->getPositionY());
  _thumb->runAction(engine::Sequence::create(engine::MoveTo::create(kMoveSeconds, target),
                                             engine::CallFunc::create([this, on] { setState(on); })));
}

void Toggle::createThumbEvent() {
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
    const engine::Vec2 local = _thumb->convertToNodeSpace(touch->getLocation());
    const engine::Size size = _thumb->getContentSize();
    if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return false;
    // Stopping a slide also drops its pending setState. The end of this touch starts a new slide,
    // so a state still follows.
    _thumb->stopAllActions();
    event->stopPropagation();
    _touchStart = touch->getLocation();
    _dragging = false;
    return true;
  };
  listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
    const engine::Vec2 at = touch->getLocation();
    if (!_dragging && std::fabs(at.x - _touchStart.x) < kDragStart) return;
    _dragging = true;
    // Only the latest step is applied: two moves of 3 pass the limit at 6 and shift the thumb by
    // 3.
    const float dx = at.x - touch->getPreviousLocation().x;
    _thumb->setPositionX(std::clamp(_thumb->getPositionX() + dx, _offX, _onX));
  };
  auto ended = [this](engine::Touch*, engine::Event*) {
    if (!_dragging) {
      autoMoved(!_state);
    } else {
      // A thumb released exactly in the middle goes to off.
      autoMoved(_thumb->getPositionX() > 0);
    }
  };
  listener->onTouchEnded = ended;
  // A cancelled touch settles the thumb too, or it would rest between the ends.
  listener->onTouchCancelled = ended;
  _thumb->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, _thumb);
}

/*
 * Follows one finger through began, moved and ended, and turns it into a click or a drag. An
 * accepted press sets _isTouching and records the touch with TouchDataManager; moving too far
 * gives that record back and sets _isMovedOut instead, so the two flags tell a press from a drag.
 * A press that ends still held goes on to click, while a drag stops at the ended handler. With
 * press feedback the click handler waits behind a mask on the running scene; otherwise it runs at
 * once.
 */
#include "ui/TouchNode.h"

#include <cmath>

#include "engine/2d/Scene.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/app/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"
#include "platform/AudioManager.h"
#include "ui/Mask.h"
#include "ui/NodeUtil.h"
#include "ui/TouchDataManager.h"

TouchNode::TouchNode() = default;

TouchNode::~TouchNode() = default;

bool TouchNode::init(bool swallow) {
  if (!engine::Node::init()) return false;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(swallow);
  listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
  listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
  listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  return true;
}

bool TouchNode::testTouch(engine::Touch* touch, bool checkDisabled) {
  if (!testTouch2(touch, checkDisabled)) return false;
  return !_additionalTest || _additionalTest(touch);
}

bool TouchNode::testTouch2(engine::Touch* touch, bool checkDisabled) {
  if (!TouchDataManager::getInstance().isTouchEnable(touch)) return false;
  if (checkDisabled && _isDisabled) return false;
  if (!NodeUtil::isVisibleOnDisplay(this)) return false;
  return touch && _isInNode(touch->getLocation());
}

bool TouchNode::onTouchBegan(engine::Touch* touch, engine::Event* event) {
  // The disabled state is left out of this test so that the next check can claim the touch;
  // neither flag is set then, and later moves and the end are ignored.
  if (!testTouch(touch, false)) return false;
  // A disabled node swallows the touch and reacts to nothing.
  if (_isDisabled) return true;
  if (_beganEvent && !_beganEvent(touch, event)) return false;
  _isTouching = true;
  _touch = touch;
  TouchDataManager::getInstance().hold(touch);
  push();
  _push();
  return true;
}

void TouchNode::onTouchMoved(engine::Touch* touch, engine::Event* event) {
  if ((!_isTouching && !_isMovedOut) || _isDisabled) return;
  const engine::Vec2 from = touch->getStartLocation();
  const engine::Vec2 to = touch->getLocation();
  // Each axis is compared by itself: a move of (20, 20) is still a press, while (25, 0) turns it
  // into a drag.
  if (std::fabs(to.x - from.x) >= kCancelDistance || std::fabs(to.y - from.y) >= kCancelDistance) {
    cancel();
    // This runs again for every move that is still outside the box, so an override of _cancel has
    // to bear repeated calls.
    _cancel();
    _isMovedOut = true;
  } else if (!_isMovedOut) {
    return;
  }
  if (_moveEvent) {
    // A copy is called, so a handler that replaces _moveEvent does not destroy the function it is
    // running in.
    TouchEvent handler = _moveEvent;
    handler(touch, event);
  }
}

void TouchNode::onTouchEnded(engine::Touch* touch, engine::Event* event) {
  if (!_isTouching && !_isMovedOut) return;
  if (_isDisabled) {
    // Disabled mid-gesture: no handler and no click, but the touch is given back and the press undone.
    cancel();
    _isTouching = false;
    _isMovedOut = false;
    return;
  }
  const bool wasTouching = _isTouching;
  // The touch and both flags are cleared before the handlers run, so they already see the gesture
  // as finished.
  if (wasTouching) releaseTouch();
  _isTouching = false;
  _isMovedOut = false;
  engine::RefPtr<TouchNode> keep(this);
  if (_endedEvent) {
    TouchEvent handler = _endedEvent;
    handler(touch, event);
  }
  if (wasTouching) click();
}

void TouchNode::push() {
  if (!hasPushFeedback()) return;
  // Recorded before shrinking, because cancel and click scale back to it: from 1.0 the press goes
  // to 0.85, the click swings to 1.15 and returns to 1.0.
  _baseScale = getScale();
  auto* shrink = engine::ScaleTo::create(kPushSeconds, _baseScale - kPushScaleStep);
  shrink->setTag(kPushActionTag);
  runAction(shrink);
}

void TouchNode::cancel() {
  if (_isTouching) {
    releaseTouch();
    _isTouching = false;
  }
  if (hasPushFeedback()) {
    stopActionByTag(kPushActionTag);
    setScale(_baseScale);
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
      scene->stopActionByTag(kPushActionTag);
    }
  }
}

void TouchNode::click() {
  if (!_clickEvent) return;
  // An immediate handler may drop the last other reference, and _isClickSe is still read
  // afterwards.
  engine::RefPtr<TouchNode> keep(this);
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (_isPushAction && scene) {
    _clickMask = Mask::create();
    scene->addChild(_clickMask.get(), kClickMaskZOrder);
    // The bounce takes 0.1 s plus 0.05 s, the same 0.15 s as the delay before the handler runs.
    auto* bounce = engine::Sequence::create(engine::ScaleTo::create(kReleaseSeconds, _baseScale + kPushScaleStep),
                                            engine::ScaleTo::create(kPushSeconds, _baseScale));
    bounce->setTag(kPushActionTag);
    runAction(bounce);
    // The node is held until the delayed step has run (or the scene dropped it).
    scene->runAction(engine::Sequence::create(engine::DelayTime::create(kClickDelaySeconds),
                                              engine::CallFunc::create([keep] { keep->runDelayedClick(); })));
  } else {
    ClickEvent handler = _clickEvent;
    handler();
  }
  if (_isClickSe) AudioManager::getInstance().playSe(AudioManager::SE_BTN);
}

void TouchNode::runDelayedClick() {
  engine::RefPtr<Mask> mask = _clickMask;
  // Cleared before the handler runs, so getClickMask gives null during it and a new click can
  // store its own mask.
  _clickMask = nullptr;
  if (!mask) return;
  // A mask taken off meanwhile means the scene went away: the click is dropped.
  if (!mask->getParent()) return;
  if (_clickEvent) {
    ClickEvent handler = _clickEvent;
    handler();
  }
  // Taken off after the handler has returned, so the scene stays covered while it runs.
  mask->removeFromParent();
}

void TouchNode::releaseTouch() {
  TouchDataManager::getInstance().releaseIfHeld(_touch);
  _touch = nullptr;
}

void TouchNode::onExit() {
  // Leaving the scene mid-gesture: the finger's end will never reach this node, so give the touch back.
  if (_isTouching) cancel();
  _isTouching = false;
  _isMovedOut = false;
  engine::Node::onExit();
}

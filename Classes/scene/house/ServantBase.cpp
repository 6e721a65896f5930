/*
 * Couples an animation with a touch layer and fades the two in and out together. The node starts
 * without an animation; changeServantNode supplies one, startFadeAppear makes it visible and
 * touchable, and hide reverses that. The fades run on the animation, so each new fade first stops
 * the one before.
 */
#include "scene/house/ServantBase.h"

#include "data/MasterCacheManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInterval.h"
#include "scene/house/ServantUtil.h"
#include "ui/FlashNode.h"
#include "ui/TouchLayer.h"

bool ServantBase::init(bool swallow) {
  if (!engine::Node::init()) return false;
  _touchLayer = TouchLayer::create(engine::Size::ZERO, engine::Vec2::ANCHOR_MIDDLE, swallow);
  if (!_touchLayer) return false;
  _touchLayer->setEnable(false);
  _touchLayer->setClickSe(false);
  // A touch is taken only while someone listens for the tap.
  _touchLayer->setAdditionalTouchTest([this](engine::Touch*) { return static_cast<bool>(_touchCallback); });
  _touchLayer->setClickEvent([this]() {
    if (_touchCallback) _touchCallback(this);
  });
  addChild(_touchLayer);
  return true;
}

void ServantBase::update(float) {}

engine::Size ServantBase::getFlashSize() const { return _flash ? _flash->getFlashSize() : engine::Size::ZERO; }

engine::Size ServantBase::getTouchSize() const { return _touchLayer->getLayerSize(); }

// The two flags cancel out: flip with is_flip_reverse set shows the file unmirrored. The motion
// must exist, since searchMotion throws otherwise.
void ServantBase::setFlippedX(bool flip) {
  if (!_flash) return;
  const ServantHouse servant = MasterCacheManager::getInstance()->getServantHouse(_servantId);
  const bool reverse = ServantUtil::searchMotion(servant, _motionNo).is_flip_reverse;
  _flash->setFlippedX(flip != reverse);
}

void ServantBase::startFadeAppear(float delay) {
  if (_flash) {
    _flash->setOpacity(0);
    // A hide still fading would end by making the node invisible, so it is stopped here.
    _flash->stopAllActions();
    _flash->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::FadeIn::create(kFadeSeconds)}));
  }
  setVisible(true);
  _touchLayer->setEnable(true);
}

void ServantBase::hide() {
  _touchLayer->setEnable(false);
  if (!_flash) {
    setVisible(false);
    return;
  }
  _flash->stopAllActions();
  _flash->runAction(engine::Sequence::create(
      {engine::FadeOut::create(kFadeSeconds), engine::CallFunc::create([this]() { setVisible(false); })}));
}

// A null animation is allowed and leaves just the touch area. Cascading lets a fade reach the
// animation's children.
void ServantBase::changeServantNode(FlashNode* flash, const engine::Size& size) {
  if (_flash) _flash->removeFromParent();
  _flash = flash;
  if (_flash) {
    _flash->setCascadeOpacityEnabled(true);
    addChild(_flash);
  }
  _touchLayer->changeSize(size);
}

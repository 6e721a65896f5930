/*
 * Makes the layer's touch blocker on first demand and afterwards only switches it on and off,
 * together with the layer's node tree.
 */
#include "scene/miniGame/ScreenUIBase.h"

#include "engine/actions/ActionInterval.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "scene/miniGame/ScreenServices.h"
#include "util/EventManager.h"

namespace MiniGame {

ScreenUIBase::~ScreenUIBase() { EventManager::safeAllRemove(this); }

void ScreenUIBase::setEnableBGTouch(bool enable) {
  _bgTouchEnable = enable;
  if (_bgTouchEnable && !_bgTouchListener) {
    _bgTouchListener = engine::EventListenerTouchOneByOne::create();
    _bgTouchListener->setSwallowTouches(true);
    // Answering true claims the touch; without a claim there is nothing to swallow.
    _bgTouchListener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_bgTouchListener, this);
  }
  // The listener follows the flag alone here, so a layer built hidden calls setActive(false) after
  // this.
  if (_bgTouchListener) _bgTouchListener->setEnabled(_bgTouchEnable);
}

void ScreenUIBase::setActive(bool active) {
  if (_bgTouchListener) _bgTouchListener->setEnabled(active && _bgTouchEnable);
  ScreenServices::setNodeTreeActive(this, active);
}

void ScreenUIBase::openFadingIn(float seconds) {
  setActive(true);
  // The fade starts from the current opacity, so it is zeroed first.
  setOpacity(0);
  runAction(engine::FadeIn::create(seconds));
}

}  // namespace MiniGame

/*
 * Wires the game together in a fixed order. The control's setup enters the first phase, which
 * fetches the timer from the manager singleton, so the manager's init has to come before it.
 */
#include "scene/miniGame/MGScene.h"

#include "scene/miniGame/MGCommon.h"
#include "scene/miniGame/MGControl.h"
#include "scene/miniGame/MGManager.h"
#include "scene/miniGame/MGModel.h"
#include "scene/miniGame/MGTimer.h"

namespace MiniGame {

engine::Scene* MGScene::createScene() { return wrapInScene(MGScene::create()); }

MGScene::MGScene() : _common(MGCommon::create()), _model(std::make_shared<MGModel>()) {}

// Passes its own instance, so the services of a scene made meanwhile survive this destructor.
MGScene::~MGScene() { MGCommon::destroy(_common); }

void MGScene::onEnter() {
  BaseScene::onEnter();
  _timer = MGTimer::create();
  addChild(_timer);
  MGManager::getInstance()->init(_model, _timer);
  _control = MGControl::create();
  _control->setup(this);
  addChild(_control);
}

void MGScene::onEnterTransitionDidFinish() {
  BaseScene::onEnterTransitionDidFinish();
  if (_control) _control->onStart();
}

}  // namespace MiniGame

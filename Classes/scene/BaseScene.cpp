/*
 * Prepares a screen's layer once and then passes frames and key releases on to overridable hooks.
 * init() asks for per-frame updates, registers the key listener, and places and scales the layer;
 * _init() comes last, so a screen's own set-up already finds the final position and scale. A
 * failure of the engine layer's init stops everything before that.
 */
#include "scene/BaseScene.h"

#include <algorithm>

#include "engine/2d/Scene.h"
#include "engine/app/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerKeyboard.h"
#include "platform/AudioManager.h"
#include "platform/DeviceKeyManager.h"
#include "scene/Util.h"

bool BaseScene::init() {
  if (!engine::Layer::init()) return false;
  scheduleUpdate();

  auto* listener = engine::EventListenerKeyboard::create();
  // The lambda calls the virtual method, so a screen that overrides onKeyReleased receives the key
  // instead.
  listener->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) {
    onKeyReleased(key, event);
  };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

  setPosition(Util::getResolutionZeroPos());

  // Shrink only: a display at least as large as the design keeps scale 1 whatever its aspect ratio.
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  if (visible.width < kDesignWidth || visible.height < kDesignHeight) {
    // The smaller ratio lets both sides fit: 640 x 1136 gives 0.853 for the width and 0.852 for
    // the height, so the height decides.
    setScale(std::min(visible.height / kDesignHeight, visible.width / kDesignWidth));
  }
  return _init();
}

void BaseScene::update(float dt) {
  AudioManager::getInstance().update();
  _update(dt);
}

void BaseScene::_update(float) {}

void BaseScene::onApplicationDidEnterBackground() {}

void BaseScene::onApplicationWillEnterForeground() {}

bool BaseScene::_init() { return true; }

void BaseScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
  if (key != engine::EventKeyboard::KeyCode::KEY_BACK) return;
  DeviceKeyManager::getInstance().dispatchKeyDown(DeviceKeyManager::BACK);
}

engine::Scene* BaseScene::wrapInScene(BaseScene* layer) {
  if (!layer) return nullptr;
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(layer);
  return scene;
}

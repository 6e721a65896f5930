/*
 * The house is put together in two stages: _init makes the root node and the controller, then
 * setData fills the record and hands it over. After that the scene passes frame time, the end of
 * the enter transition and the return to the foreground on to the controller.
 */
#include "scene/house/SceneHouse.h"

#include "engine/2d/Node.h"
#include "engine/2d/Scene.h"
#include "engine/app/Director.h"
#include "engine/base/Types.h"
#include "platform/AudioManager.h"
#include "scene/house/HouseController.h"

namespace house {

engine::Scene* SceneHouse::createScene(const Data& data) {
  SceneHouse* layer = SceneHouse::create();
  if (layer) layer->setData(data);
  return wrapInScene(layer);
}

SceneHouse::SceneHouse() = default;

SceneHouse::~SceneHouse() { _controller.reset(); }

bool SceneHouse::_init() {
  engine::Node* root = engine::Node::create();
  addChild(root);
  _param.rootNode = root;
  _controller = std::make_unique<HouseController>();
  return true;
}

void SceneHouse::setData(const Data& data) {
  _data = data;
  _param.loadActive();
  _param.loadSnapshot();
  _param.loadHouseMotions();
  _param.loadServants();
  _param.loadServantMotions();
  _param.loadFood();
  _param.loadGoods();
  _param.loadGolden();
  _param.loadGameEvents();
  _param.startData = data.startData;
  _param.loadTradeItems();
  // Comes last because the controller copies the record: whatever is loaded afterwards would not
  // reach it.
  _controller->initialize(_param);
}

void SceneHouse::_update(float dt) {
  const double interval = engine::Director::getInstance()->getAnimationInterval();
  _elapsed += dt;
  if (interval <= 0) return;
  // With an interval of 1/60 s, a frame of 0.04 s runs two steps and leaves about 0.007 s.
  while (engine::timeReached(_elapsed, interval)) {
    _controller->update();
    _elapsed -= interval;
  }
}

void SceneHouse::onEnterTransitionDidFinish() {
  BaseScene::onEnterTransitionDidFinish();
  AudioManager::getInstance().playBgm(AudioManager::BGM_HOUSE);
  _controller->enterTransitionDidFinish();
}

void SceneHouse::onApplicationWillEnterForeground() { _controller->applicationWillEnterForeground(); }

}  // namespace house

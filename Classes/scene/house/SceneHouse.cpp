#include "scene/house/SceneHouse.h"

#include "engine/2d/LayerColor.h"
#include "engine/2d/Scene.h"
#include "platform/AudioManager.h"
#include "scene/Util.h"

namespace house {

engine::Scene* SceneHouse::createScene(const Data& data) {
  SceneHouse* layer = SceneHouse::create();
  if (layer) layer->setData(data);
  return wrapInScene(layer);
}

bool SceneHouse::_init() {
  // The room's floor colour until the room itself is built.
  const engine::Size cover = Util::getDisplayBigCoverSize();
  auto* floor = engine::LayerColor::create(engine::Color4B(250, 236, 214, 255), cover.width, cover.height);
  floor->setIgnoreAnchorPointForPosition(false);
  floor->setPosition(Util::getDisplayCenterPos());
  addChild(floor);
  return true;
}

void SceneHouse::onEnterTransitionDidFinish() {
  BaseScene::onEnterTransitionDidFinish();
  AudioManager::getInstance().playBgm(AudioManager::BGM_HOUSE);
}

}  // namespace house

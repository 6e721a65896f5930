/*
 * Wraps a layer that shows nothing in a scene; its control is made with it.
 */
#include "scene/load/LoadScene.h"

namespace GameLoad {

LoadScene::LoadScene() : _control(std::make_shared<LoadControl>()) {}

engine::Scene* LoadScene::createScene() { return wrapInScene(LoadScene::create()); }

bool LoadScene::_init() { return true; }

}  // namespace GameLoad

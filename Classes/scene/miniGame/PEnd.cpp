/*
 * Replaces the scene as soon as the phase is entered, without waiting for a frame.
 */
#include "scene/miniGame/PEnd.h"

#include "scene/SceneUtil.h"
#include "scene/result/ResultScene.h"

namespace MiniGame {

void PEnd::init() { SceneUtil::replaceScene(Result::ResultScene::createScene(), engine::Color3B::BLACK); }

}  // namespace MiniGame

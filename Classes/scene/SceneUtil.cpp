/*
 * Switches screens through a timed fade and looks up the screen layer inside the running scene.
 * Both replaceScene overloads end in the one with a callback, which gives up on a null scene
 * before anything is scheduled.
 */
#include "scene/SceneUtil.h"

#include "engine/2d/Scene.h"
#include "engine/2d/Transition.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/app/Director.h"
#include "scene/BaseScene.h"
#include "scene/title/SceneTitle.h"

void SceneUtil::replaceScene(engine::Scene* scene, const engine::Color3B& color) {
  // The null pointer becomes an empty std::function, which the other overload tests as false.
  replaceScene(scene, nullptr, color);
}

void SceneUtil::replaceScene(engine::Scene* scene, const std::function<void()>& callback,
                             const engine::Color3B& color) {
  if (!scene) return;
  engine::FiniteTimeAction* then = callback ? engine::CallFunc::create(callback) : nullptr;
  // The wait belongs to the incoming scene, not to the outgoing one.
  scene->runAction(engine::Sequence::create(engine::DelayTime::create(kStartDelaySeconds), then));
  engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kFadeSeconds, scene, color));
}

void SceneUtil::replaceToTitle() { replaceScene(title::SceneTitle::createScene(), engine::Color3B::BLACK); }

BaseScene* SceneUtil::getRunningBaseScene() {
  engine::Scene* running = engine::Director::getInstance()->getRunningScene();
  if (!running) return nullptr;
  for (engine::Node* child : running->getChildren()) {
    // The cast gives null for children of other types, so they are passed over.
    if (auto* base = dynamic_cast<BaseScene*>(child)) return base;
  }
  return nullptr;
}

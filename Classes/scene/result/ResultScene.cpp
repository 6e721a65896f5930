/*
 * Makes the common services with the scene, since the view reads the window size from them, then
 * the control on entering, and signals the start once the entry transition has finished.
 */
#include "scene/result/ResultScene.h"

#include "scene/result/ResultCommon.h"
#include "scene/result/ResultControl.h"
#include "scene/result/ResultModel.h"

namespace Result {

engine::Scene* ResultScene::createScene() { return wrapInScene(ResultScene::create()); }

ResultScene::ResultScene() : _common(ResultCommon::create()), _model(std::make_shared<ResultModel>()) {}

ResultScene::~ResultScene() { ResultCommon::destroy(_common); }

void ResultScene::onEnter() {
  BaseScene::onEnter();
  _control = ResultControl::create();
  _control->setup(this);
  addChild(_control);
}

void ResultScene::onEnterTransitionDidFinish() {
  BaseScene::onEnterTransitionDidFinish();
  if (_control) _control->onStart();
}

}  // namespace Result

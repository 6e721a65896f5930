#pragma once
// The result screen after the mini game: the heading "Result" and, once the entry fade is over, the
// buttons back to the title and retry fading in. It shows no score.
#include <memory>

#include "engine/base/Macros.h"
#include "scene/BaseScene.h"

namespace Result {

class ResultCommon;
class ResultControl;
class ResultModel;

class ResultScene : public BaseScene {
 public:
  static engine::Scene* createScene();
  ENGINE_CREATE_FUNC(ResultScene)
  ~ResultScene() override;

  bool _init() override { return true; }
  void onEnter() override;
  void onEnterTransitionDidFinish() override;

  ResultControl* getControl() const { return _control; }
  std::shared_ptr<ResultModel> getModel() const { return _model; }

 protected:
  ResultScene();

 private:
  // Compared only, never used: the common services this scene made.
  const ResultCommon* _common = nullptr;
  ResultControl* _control = nullptr;
  std::shared_ptr<ResultModel> _model;
};

}  // namespace Result

#pragma once
// The title screen. For now only what scene switching needs: it can be made and run.
#include "engine/base/Macros.h"
#include "scene/BaseScene.h"

namespace title {

class SceneTitle : public BaseScene {
 public:
  static engine::Scene* createScene();
  ENGINE_CREATE_FUNC(SceneTitle)

 protected:
  SceneTitle() = default;
};

}  // namespace title

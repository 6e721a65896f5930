#pragma once
// An empty loading screen: it holds its control and shows nothing.
#include <memory>

#include "engine/base/Macros.h"
#include "scene/BaseScene.h"
#include "scene/load/LoadControl.h"

namespace GameLoad {

class LoadScene : public BaseScene {
 public:
  static engine::Scene* createScene();
  ENGINE_CREATE_FUNC(LoadScene)

  bool _init() override;

  LoadControl* getControl() const { return _control.get(); }

 protected:
  LoadScene();

 private:
  std::shared_ptr<LoadControl> _control;
};

}  // namespace GameLoad

#pragma once
// The first screen: the logo fades in on white, stays, and the title follows through a white fade. No
// sound, no touches; the back key reaches the root handler.
#include "engine/base/Macros.h"
#include "scene/BaseScene.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace splash {

class SceneSplash : public BaseScene {
 public:
  static constexpr const char* kLogoPath = "image/logo/logo-transparent.png";
  static constexpr float kFadeInSeconds = 0.4f;
  static constexpr float kWaitSeconds = 1.2f;

  static engine::Scene* createScene();
  ENGINE_CREATE_FUNC(SceneSplash)

  bool _init() override;

  engine::Sprite* getLogo() const { return _logo; }

 protected:
  SceneSplash() = default;

 private:
  engine::Sprite* _logo = nullptr;
};

}  // namespace splash

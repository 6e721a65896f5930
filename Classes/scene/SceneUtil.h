#pragma once
// Changing screens and finding the running one.
#include <functional>

#include "engine/math/Color.h"

namespace engine {
class Scene;
}  // namespace engine

class BaseScene;

class SceneUtil {
 public:
  static constexpr float kFadeSeconds = 0.8f;
  static constexpr float kStartDelaySeconds = 0.4f;

  // Replaces the running scene through a fade via the colour. The new scene first waits 0.4 s, then runs
  // the callback (when there is one); the wait runs even without a callback.
  static void replaceScene(engine::Scene* scene, const engine::Color3B& color);
  static void replaceScene(engine::Scene* scene, const std::function<void()>& callback, const engine::Color3B& color);

  // A new title screen, through black.
  static void replaceToTitle();

  // The first child of the running scene, in child order, that is a BaseScene; null when there is no
  // running scene or no such child (also while a transition runs, since the transition is then running).
  static BaseScene* getRunningBaseScene();
};

#pragma once
// The layer every screen derives from. It fits the 750 x 1334 design area into the visible part of the
// display, ticks the sound manager before the screen's own per-frame hook, and turns the device's back key
// into a press for the device-key manager.
//
// A screen's static createScene() makes an engine scene holding the screen's layer (see wrapInScene);
// its create() runs init(), which calls the screen's _init() once.
#include "engine/2d/Layer.h"
#include "engine/event/EventKeyboard.h"

namespace engine {
class Event;
class Scene;
}  // namespace engine

class BaseScene : public engine::Layer {
 public:
  static constexpr float kDesignWidth = 750;
  static constexpr float kDesignHeight = 1334;
  static constexpr float kDesignCenterX = 375;
  static constexpr float kDesignCenterY = 667;

  bool init() override;
  void update(float dt) override;

  // Per frame, after the sound manager has been ticked.
  virtual void _update(float dt);
  // Never called by the application frame; kept for screens that want it.
  virtual void onApplicationDidEnterBackground();
  // Called by the application frame when the app comes back.
  virtual void onApplicationWillEnterForeground();
  // The screen's own initialisation; false makes create() fail.
  virtual bool _init();

  // The back key goes to the device-key manager; other keys are ignored.
  virtual void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event);

 protected:
  BaseScene() = default;

  // An engine scene with the layer as its only child; null when the layer is null.
  static engine::Scene* wrapInScene(BaseScene* layer);
};

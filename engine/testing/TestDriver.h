#pragma once
// Drives the engine like a device would, for tests and the headless player: touches at design
// coordinates (y up) with ids, keys, frames, and the app's trips to the background and back.
#include "engine/event/EventKeyboard.h"
#include "engine/math/Vec2.h"

namespace engine {

class Touch;

class TestDriver {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  // Runs `frames` frames of `dt` seconds each.
  static void step(int frames = 1, float dt = kFrame);

  static Touch* touchBegan(const Vec2& location, int id = 0);
  static void touchMoved(const Vec2& location, int id = 0);
  static void touchEnded(const Vec2& location, int id = 0);
  static void touchCancelled(const Vec2& location, int id = 0);
  // Began then ended at the same place, within the same frame.
  static void tap(const Vec2& location, int id = 0);

  static void keyPressed(EventKeyboard::KeyCode key);
  static void keyReleased(EventKeyboard::KeyCode key);
  // The device's back key: pressed, then released.
  static void backKey();

  // Calls the application's background / foreground hook (nothing without an application).
  static void sendBackground();
  static void sendForeground();
};

}  // namespace engine

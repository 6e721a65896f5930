#pragma once
// GoogleTest fixture for anything that touches the engine.
//
// Every test starts and ends with a clean engine (Director::reset: no scene, no view, no timers, actions,
// listeners, touches or posted functions; default interval and scale) and the random source seeded
// with 1. Frames are stepped by the test; touches are injected at design coordinates (y up).
#include <gtest/gtest.h>

#include "engine/2d/Scene.h"
#include "engine/app/Director.h"
#include "engine/base/Random.h"
#include "engine/event/EventKeyboard.h"
#include "engine/math/Vec2.h"
#include "engine/testing/TestDriver.h"

namespace testsupport {

class EngineTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override { resetEngine(); }
  void TearDown() override { resetEngine(); }

  static void resetEngine();

  static engine::Director* director() { return engine::Director::getInstance(); }

  // Runs `frames` frames of `dt` seconds.
  static void step(int frames = 1, float dt = kFrame) { engine::TestDriver::step(frames, dt); }

  // Starts the scene at once (a new empty one when none is given) and returns it.
  static engine::Scene* runScene(engine::Scene* scene = nullptr);

  // Gives the director a view with this frame and design resolution (no-border fit).
  static void useFrameSize(float width, float height, float designWidth = 750, float designHeight = 1334);

  static engine::Touch* touchBegan(float x, float y, int id = 0) {
    return engine::TestDriver::touchBegan(engine::Vec2(x, y), id);
  }
  static void touchMoved(float x, float y, int id = 0) { engine::TestDriver::touchMoved(engine::Vec2(x, y), id); }
  static void touchEnded(float x, float y, int id = 0) { engine::TestDriver::touchEnded(engine::Vec2(x, y), id); }
  static void touchCancelled(float x, float y, int id = 0) {
    engine::TestDriver::touchCancelled(engine::Vec2(x, y), id);
  }
  static void tap(float x, float y, int id = 0) { engine::TestDriver::tap(engine::Vec2(x, y), id); }
  static void keyReleased(engine::EventKeyboard::KeyCode key) { engine::TestDriver::keyReleased(key); }
};

}  // namespace testsupport

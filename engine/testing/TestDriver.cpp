/*
 * Feeds synthetic input and lifecycle calls into the running engine through the Director and
 * Application singletons. Touches go through the Director's TouchInput, while keys are sent
 * straight to its event dispatcher. Only step runs frames, so work that waits for a frame needs a
 * step after the input.
 */
#include "engine/testing/TestDriver.h"

#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/TouchInput.h"

namespace engine {

void TestDriver::step(int frames, float dt) {
  Director* director = Director::getInstance();
  for (int i = 0; i < frames; ++i) director->step(dt);
}

// The id ties later moved, ended or cancelled calls to this touch; fingers held down together need
// different ids.
Touch* TestDriver::touchBegan(const Vec2& location, int id) {
  return Director::getInstance()->getTouchInput()->began(id, location);
}

void TestDriver::touchMoved(const Vec2& location, int id) {
  Director::getInstance()->getTouchInput()->moved(id, location);
}

void TestDriver::touchEnded(const Vec2& location, int id) {
  Director::getInstance()->getTouchInput()->ended(id, location);
}

void TestDriver::touchCancelled(const Vec2& location, int id) {
  Director::getInstance()->getTouchInput()->cancelled(id, location);
}

void TestDriver::tap(const Vec2& location, int id) {
  touchBegan(location, id);
  touchEnded(location, id);
}

void TestDriver::keyPressed(EventKeyboard::KeyCode key) {
  // Lives on the stack until this returns, so a listener must not keep the pointer.
  EventKeyboard event(key, true);
  Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void TestDriver::keyReleased(EventKeyboard::KeyCode key) {
  EventKeyboard event(key, false);
  Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void TestDriver::backKey() {
  keyPressed(EventKeyboard::KeyCode::KEY_BACK);
  keyReleased(EventKeyboard::KeyCode::KEY_BACK);
}

void TestDriver::sendBackground() {
  if (Application* app = Application::getInstance()) app->applicationDidEnterBackground();
}

void TestDriver::sendForeground() {
  if (Application* app = Application::getInstance()) app->applicationWillEnterForeground();
}

}  // namespace engine

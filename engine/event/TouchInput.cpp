/*
 * Turns finger input into touch events, with active_ owning one Touch per id from began() until
 * finish() or reset(). moved() updates the stored object, so listeners see the same Touch
 * throughout. ended() and cancelled() share finish() and differ just in the event code it sends.
 */
#include "engine/event/TouchInput.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventTouch.h"
#include "engine/event/Touch.h"

namespace engine {

TouchInput::~TouchInput() { reset(); }

Touch* TouchInput::began(int id, const Vec2& location) {
  if (active_.count(id)) finish(id, active_[id]->getLocation(), true);
  auto* touch = new Touch(id, location);
  // Stored before the dispatch, so getTouch() already finds it from inside a began handler.
  active_[id] = touch;
  EventTouch event(EventTouch::EventCode::BEGAN, {touch});
  dispatcher_->dispatchEvent(&event);
  return touch;
}

void TouchInput::moved(int id, const Vec2& location) {
  auto it = active_.find(id);
  if (it == active_.end()) return;
  Touch* touch = it->second;
  // A handler may end this touch or reset the input, which gives up the map's reference; this
  // extra one keeps the object alive until the dispatch returns.
  touch->retain();
  touch->moveTo(location);
  EventTouch event(EventTouch::EventCode::MOVED, {touch});
  dispatcher_->dispatchEvent(&event);
  touch->release();
}

void TouchInput::ended(int id, const Vec2& location) { finish(id, location, false); }

void TouchInput::cancelled(int id, const Vec2& location) { finish(id, location, true); }

void TouchInput::finish(int id, const Vec2& location, bool cancelled) {
  auto it = active_.find(id);
  if (it == active_.end()) return;
  Touch* touch = it->second;
  // Removed before the dispatch, so a handler that ends the same id again finds nothing and
  // returns.
  active_.erase(it);
  touch->moveTo(location);
  EventTouch event(cancelled ? EventTouch::EventCode::CANCELLED : EventTouch::EventCode::ENDED, {touch});
  dispatcher_->dispatchEvent(&event);
  // Also when the event was held back (during a transition): no listener keeps a finished touch.
  dispatcher_->forgetTouch(touch);
  touch->autorelease();  // still valid for whoever looks at it until the end of the frame
}

Touch* TouchInput::getTouch(int id) const {
  auto it = active_.find(id);
  return it == active_.end() ? nullptr : it->second;
}

void TouchInput::reset() {
  std::map<int, Touch*> touches;
  touches.swap(active_);
  for (auto& entry : touches) {
    dispatcher_->forgetTouch(entry.second);
    entry.second->release();
  }
}

}  // namespace engine

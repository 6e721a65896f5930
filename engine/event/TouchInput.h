#pragma once
// Where touches enter the engine: one Touch object per touch id, in design coordinates (y up), turned
// into touch events for the dispatcher. Several ids may be down at once. A touch object stays valid
// until the end of the frame in which its finger lifts.
#include <map>

#include "engine/math/Vec2.h"

namespace engine {

class EventDispatcher;
class Touch;

class TouchInput {
 public:
  explicit TouchInput(EventDispatcher* dispatcher) : dispatcher_(dispatcher) {}
  ~TouchInput();
  TouchInput(const TouchInput&) = delete;
  TouchInput& operator=(const TouchInput&) = delete;

  // A finger goes down. An id that is still down is cancelled first. Returns the new touch.
  Touch* began(int id, const Vec2& location);
  // Unknown ids are ignored.
  void moved(int id, const Vec2& location);
  void ended(int id, const Vec2& location);
  void cancelled(int id, const Vec2& location);

  Touch* getTouch(int id) const;
  size_t getActiveCount() const { return active_.size(); }

  // Forgets every active touch without sending events.
  void reset();

 private:
  void finish(int id, const Vec2& location, bool cancelled);

  EventDispatcher* dispatcher_;
  std::map<int, Touch*> active_;
};

}  // namespace engine

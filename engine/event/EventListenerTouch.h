#pragma once
// Touch listener taking touches one by one: began answers whether it takes the touch; a taken touch's
// moved, ended and cancelled come only to the listeners that took it. A swallowing listener that takes a
// touch hides it from the listeners behind.
#include <functional>
#include <vector>

#include "engine/event/EventListener.h"

namespace engine {

class Event;
class Touch;

class EventListenerTouchOneByOne : public EventListener {
 public:
  static constexpr const char* LISTENER_ID = "__touch_one_by_one";

  static EventListenerTouchOneByOne* create();

  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

  void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
  bool isSwallowTouches() const { return swallowTouches_; }

  bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }
  EventListenerTouchOneByOne* clone() const override;

  // Whether this listener took the touch and has not seen it end.
  bool hasClaimed(const Touch* touch) const;

 protected:
  EventListenerTouchOneByOne();
  ~EventListenerTouchOneByOne() override;

 private:
  friend class EventDispatcher;
  void claim(Touch* touch);
  void unclaim(Touch* touch);
  void unclaimAll();

  bool swallowTouches_ = false;
  std::vector<Touch*> claimedTouches_;
};

}  // namespace engine

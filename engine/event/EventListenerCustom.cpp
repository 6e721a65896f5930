/*
 * Wraps one callback as a listener whose id is the event name, so that events reach it by that
 * name.
 */
#include "engine/event/EventListenerCustom.h"

namespace engine {

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 const std::function<void(EventCustom*)>& callback) {
  auto* listener = new EventListenerCustom(eventName);
  listener->callback_ = callback;
  listener->autorelease();
  return listener;
}

EventListenerCustom* EventListenerCustom::clone() const {
  auto* copy = create(getEventName(), callback_);
  copy->setEnabled(isEnabled());
  return copy;
}

void EventListenerCustom::onEvent(Event* event) {
  // The cast is unchecked, so whatever is dispatched under this listener's id must be an
  // EventCustom.
  if (callback_) callback_(static_cast<EventCustom*>(event));
}

}  // namespace engine

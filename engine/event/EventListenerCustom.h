/*
 * Ties a callback to an event name by storing the name as the base class's listener id, so there
 * is no second name field that could disagree with it.
 */
#pragma once
// Listener for custom events of one name.
#include <functional>
#include <string>

#include "engine/event/EventCustom.h"
#include "engine/event/EventListener.h"

namespace engine {

class EventListenerCustom : public EventListener {
 public:
  static EventListenerCustom* create(const std::string& eventName, const std::function<void(EventCustom*)>& callback);

  const std::string& getEventName() const { return getListenerID(); }

  bool checkAvailable() const override { return static_cast<bool>(callback_); }
  EventListenerCustom* clone() const override;

 protected:
  explicit EventListenerCustom(const std::string& eventName) : EventListener(Type::CUSTOM, eventName) {}
  void onEvent(Event* event) override;

 private:
  // May be empty: create() accepts that, and checkAvailable() then answers false.
  std::function<void(EventCustom*)> callback_;
};

}  // namespace engine

#pragma once
// Keyboard listener: key pressed and key released (the device's back key arrives as KEY_BACK, code 6).
#include <functional>

#include "engine/event/EventKeyboard.h"
#include "engine/event/EventListener.h"

namespace engine {

class EventListenerKeyboard : public EventListener {
 public:
  static constexpr const char* LISTENER_ID = "__keyboard";

  static EventListenerKeyboard* create();

  std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
  std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

  bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }
  EventListenerKeyboard* clone() const override;

 protected:
  EventListenerKeyboard() : EventListener(Type::KEYBOARD, LISTENER_ID) {}
  void onEvent(Event* event) override;
};

}  // namespace engine

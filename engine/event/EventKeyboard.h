#pragma once
// A key pressed or released.
#include "engine/event/Event.h"

namespace engine {

class EventKeyboard : public Event {
 public:
  // Key codes; the device's back key is 6.
  enum class KeyCode {
    KEY_NONE = 0,
    KEY_BACK = 6,
    KEY_ESCAPE = 6,
    KEY_MENU = 15,
    KEY_ENTER = 35,
    KEY_SPACE = 59,
    KEY_LEFT_ARROW = 26,
    KEY_RIGHT_ARROW = 27,
    KEY_UP_ARROW = 28,
    KEY_DOWN_ARROW = 29,
  };

  EventKeyboard(KeyCode keyCode, bool pressed) : Event(Type::KEYBOARD), keyCode_(keyCode), pressed_(pressed) {}

  KeyCode getKeyCode() const { return keyCode_; }
  bool isPressed() const { return pressed_; }

 private:
  KeyCode keyCode_;
  bool pressed_;
};

}  // namespace engine

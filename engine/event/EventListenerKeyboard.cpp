/*
 * Routes a key event to one of two optional callbacks, chosen by whether the key is pressed.
 */
#include "engine/event/EventListenerKeyboard.h"

namespace engine {

EventListenerKeyboard* EventListenerKeyboard::create() {
  auto* listener = new EventListenerKeyboard();
  listener->autorelease();
  return listener;
}

EventListenerKeyboard* EventListenerKeyboard::clone() const {
  auto* copy = create();
  copy->onKeyPressed = onKeyPressed;
  copy->onKeyReleased = onKeyReleased;
  copy->setEnabled(isEnabled());
  return copy;
}

void EventListenerKeyboard::onEvent(Event* event) {
  auto* key = static_cast<EventKeyboard*>(event);
  // Either callback may be unset: with just onKeyReleased set, a press ends here without a call.
  const auto& handler = key->isPressed() ? onKeyPressed : onKeyReleased;
  if (handler) handler(key->getKeyCode(), event);
}

}  // namespace engine

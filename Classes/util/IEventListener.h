#pragma once
// Mixed into every class that registers handlers on the event bus. A listener is known by its address
// only; its destructor must call EventManager::safeAllRemove(this).
class IEventListener {
 protected:
  IEventListener() = default;
  ~IEventListener() = default;
};

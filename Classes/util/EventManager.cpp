#include "util/EventManager.h"

void EventManager::allRemove(IEventListener* listener) {
  for (auto& entry : _components) entry.second->allRemove(listener);
}

void EventManager::safeAllRemove(IEventListener* listener) {
  if (Singleton<EventManager>::exists()) Singleton<EventManager>::getInstance()->allRemove(listener);
}

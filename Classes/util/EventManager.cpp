/*
 * Logs when the bus is created and removes a listener by asking the table of each event class,
 * whether or not it registered there.
 */
#include "util/EventManager.h"

#include "util/Log.h"

EventManager::EventManager() {
  Singleton<Log>::getInstance()->print("Classes/util/EventManager", __LINE__, "initialize EventManager");
}

void EventManager::allRemove(IEventListener* listener) {
  for (auto& entry : _components) entry.second->allRemove(listener);
}

void EventManager::safeAllRemove(IEventListener* listener) {
  if (Singleton<EventManager>::exists()) Singleton<EventManager>::getInstance()->allRemove(listener);
}

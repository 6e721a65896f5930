/*
 * Keeps the state of each key in a map and runs a handler only when dispatch is enabled, something
 * is there to run and the guard time has passed. The constructor makes the entry for BACK, and the
 * methods find it with at(), which throws for a key without one.
 */
#include "platform/DeviceKeyManager.h"

#include <algorithm>

DeviceKeyManager& DeviceKeyManager::getInstance() {
  static DeviceKeyManager instance;
  return instance;
}

DeviceKeyManager::DeviceKeyManager() {
  EventInfo back;
  // Starts the guard at construction, so presses in the first 850 ms are dropped.
  back.lastDispatch = GameClock::steadyNow();
  _eventMap.emplace(BACK, std::move(back));
}

void DeviceKeyManager::setRootEvent(eTYPE key, RootHandler handler) { _eventMap.at(key).root = std::move(handler); }

void DeviceKeyManager::setRootBackEvent(RootHandler handler) { setRootEvent(BACK, std::move(handler)); }

int DeviceKeyManager::pushEvent(eTYPE key, Handler handler) {
  EventInfo& info = _eventMap.at(key);
  int id = ++info.lastId;
  info.stack.push_back({id, std::move(handler)});
  return id;
}

int DeviceKeyManager::pushBackEvent(Handler handler) { return pushEvent(BACK, std::move(handler)); }

void DeviceKeyManager::popEvent(eTYPE key) {
  EventInfo& info = _eventMap.at(key);
  if (!info.stack.empty()) info.stack.pop_back();
}

void DeviceKeyManager::deleteEvent(eTYPE key, int id) {
  auto& stack = _eventMap.at(key).stack;
  auto it = std::find_if(stack.begin(), stack.end(), [id](const EventInfo::FuncInfo& f) { return f.id == id; });
  if (it != stack.end()) stack.erase(it);
}

void DeviceKeyManager::deleteBackEvent(int id) { deleteEvent(BACK, id); }

void DeviceKeyManager::removeEvent(eTYPE key, bool reset) {
  EventInfo& info = _eventMap.at(key);
  info.stack.clear();
  if (reset) info.disableCount = 0;
}

int DeviceKeyManager::setEvent(eTYPE key, Handler handler) {
  // Passes false to keep the disable count: replacing handlers during an animation must not switch
  // dispatch back on.
  removeEvent(key, false);
  return pushEvent(key, std::move(handler));
}

void DeviceKeyManager::setEnableDispatch(eTYPE key, bool enable) {
  EventInfo& info = _eventMap.at(key);
  if (enable) {
    // Disables nest, so two of them need two enables. The floor keeps a surplus enable from being
    // saved up: from 0 it stays 0, and the next disable still blocks.
    info.disableCount = std::max(0, info.disableCount - 1);
  } else {
    ++info.disableCount;
  }
}

void DeviceKeyManager::setBackEnableDispatch(bool enable) { setEnableDispatch(BACK, enable); }

void DeviceKeyManager::stopDispatchTimer(eTYPE key, int milliseconds) {
  EventInfo& info = _eventMap.at(key);
  info.lastDispatch = GameClock::steadyNow();
  info.guardMs = milliseconds;
}

void DeviceKeyManager::dispatchKeyDown(eTYPE key) {
  EventInfo& info = _eventMap.at(key);
  if (info.disableCount > 0) return;
  // Returns before the guard is renewed, so a press with nothing to run does not delay a handler
  // pushed right after it.
  if (info.stack.empty() && !info.root) return;
  GameClock::SteadyTime now = GameClock::steadyNow();
  // A dropped press leaves lastDispatch alone, so rapid tapping cannot prolong the guard. The
  // limit is inclusive: with 850, a gap of 850 is dropped and 851 passes.
  if ((now - info.lastDispatch).count() <= info.guardMs) return;
  // Set before the handler runs, so that a stopDispatchTimer call made by the handler is not
  // overwritten.
  info.lastDispatch = now;
  info.guardMs = kDefaultGuardMs;
  // Called through copies: a handler may pop, delete or push handlers (or replace the root) while it runs.
  if (!info.stack.empty()) {
    EventInfo::FuncInfo top = info.stack.back();
    // An empty handler on top still uses up the press; the root is not tried.
    if (top.func) top.func(top.id);
  } else {
    RootHandler root = info.root;
    root();
  }
}

const DeviceKeyManager::EventInfo& DeviceKeyManager::getEventInfo(eTYPE key) const { return _eventMap.at(key); }

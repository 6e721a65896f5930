/*
 * Filters the master event list by time. The list and single-event lookups share one walk whose
 * visitor decides whether to go on, and the overloads without a time pass in the current one.
 */
#include "scene/house/GameEventUtil.h"

#include "data/MasterCacheManager.h"
#include "util/DateUtil.h"

bool GameEventUtil::isOpen(const GameEvent& event, const std::tm& time) {
  return DateUtil::isBetween(event.from, event.to, time, true);
}

std::vector<GameEvent> GameEventUtil::getOpeningGameEvent() { return getOpeningGameEvent(DateUtil::getNow(0)); }

void GameEventUtil::forEachOpeningGameEvent(const std::tm& time, const std::function<bool(const GameEvent&)>& visit) {
  for (const GameEvent& event : MasterCacheManager::getInstance()->gameEventVlist) {
    // A closed event is skipped without calling the visitor, so only an open event can end the
    // walk.
    if (isOpen(event, time) && !visit(event)) return;
  }
}

std::vector<GameEvent> GameEventUtil::getOpeningGameEvent(const std::tm& time) {
  std::vector<GameEvent> open;
  forEachOpeningGameEvent(time, [&open](const GameEvent& event) {
    open.push_back(event);
    return true;
  });
  return open;
}

bool GameEventUtil::getOpeningGameEvent(GameEvent& out) { return getOpeningGameEvent(DateUtil::getNow(0), out); }

bool GameEventUtil::getOpeningGameEvent(const std::tm& time, GameEvent& out) {
  bool found = false;
  forEachOpeningGameEvent(time, [&](const GameEvent& event) {
    out = event;
    found = true;
    // Ends the walk at the first open event, so a later one cannot overwrite the copy.
    return false;
  });
  return found;
}

bool GameEventUtil::isOpeningGameEvent(const std::string& id) {
  const std::tm now = DateUtil::getNow(0);
  for (const GameEvent& event : MasterCacheManager::getInstance()->gameEventVlist) {
    // The id is compared first, which spares other events the date check. If an id occurs twice,
    // one open entry is enough.
    if (event.id == id && isOpen(event, now)) return true;
  }
  return false;
}

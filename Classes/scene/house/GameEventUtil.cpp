#include "scene/house/GameEventUtil.h"

#include "data/MasterCacheManager.h"
#include "util/DateUtil.h"

bool GameEventUtil::isOpen(const GameEvent& event, const std::tm& time) {
  return DateUtil::isBetween(event.from, event.to, time, true);
}

std::vector<GameEvent> GameEventUtil::getOpeningGameEvent() { return getOpeningGameEvent(DateUtil::getNow(0)); }

std::vector<GameEvent> GameEventUtil::getOpeningGameEvent(const std::tm& time) {
  std::vector<GameEvent> open;
  for (const GameEvent& event : MasterCacheManager::getInstance()->gameEventVlist) {
    if (isOpen(event, time)) open.push_back(event);
  }
  return open;
}

bool GameEventUtil::getOpeningGameEvent(GameEvent& out) { return getOpeningGameEvent(DateUtil::getNow(0), out); }

bool GameEventUtil::getOpeningGameEvent(const std::tm& time, GameEvent& out) {
  for (const GameEvent& event : MasterCacheManager::getInstance()->gameEventVlist) {
    if (isOpen(event, time)) {
      out = event;
      return true;
    }
  }
  return false;
}

bool GameEventUtil::isOpeningGameEvent(const std::string& id) {
  const std::tm now = DateUtil::getNow(0);
  for (const GameEvent& event : MasterCacheManager::getInstance()->gameEventVlist) {
    if (event.id == id && isOpen(event, now)) return true;
  }
  return false;
}

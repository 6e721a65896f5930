#pragma once
// Which timed game events are open. An event is open from its start to its end, both seconds included.
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "data/GameEvent.h"

class GameEventUtil {
 public:
  // The loaded events open now (or at `time`), in master order.
  static std::vector<GameEvent> getOpeningGameEvent();
  static std::vector<GameEvent> getOpeningGameEvent(const std::tm& time);
  // The first of them into `out`; false (and `out` untouched) when none is open.
  static bool getOpeningGameEvent(GameEvent& out);
  static bool getOpeningGameEvent(const std::tm& time, GameEvent& out);
  static bool isOpeningGameEvent(const std::string& id);
  // Visits the loaded events open at `time`, in master order, in place (for the checks of every step);
  // stops when `visit` returns false.
  static void forEachOpeningGameEvent(const std::tm& time, const std::function<bool(const GameEvent&)>& visit);
  static bool isOpen(const GameEvent& event, const std::tm& time);
};

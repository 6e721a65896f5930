/*
 * Hands the game events to a callback by value; the make functions keep turning JSON into records
 * apart from the reading.
 */
#pragma once
// Reader of the master collection "event" (unsorted).
#include <functional>
#include <vector>

#include <rapidjson/document.h>

#include "data/GameEvent.h"

class GameEventData {
 public:
  using GameEventVlist = std::vector<GameEvent>;

  static void selectGameEvent(std::function<void(GameEventVlist)> callback);

  static GameEventVlist makeGameEventVlist(const rapidjson::Value& answer);
  static GameEvent makeGameEvent(const rapidjson::Value& object);
};

/*
 * The functions are static and hold no state; the map is keyed by GameEventUser::id.
 */
#pragma once
// The game_event_user table (id).
#include <map>
#include <string>

#include "data/GameEventUser.h"

class GameEventUserData {
 public:
  using GameEventUserMap = std::map<std::string, GameEventUser>;

  static GameEventUserMap selectGameEventUserMap();
  static void insert(const std::string& id);
};

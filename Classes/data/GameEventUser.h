#pragma once
// One row of game_event_user: a game event whose start rewards were granted.
#include <string>

struct GameEventUser {
  std::string id;
};

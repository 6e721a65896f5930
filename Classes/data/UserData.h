#pragma once
// Reads the player's cloud-side record. The back end keeps none yet, so every read answers at once with the
// blank record: no paid medals, no reward received, no rewards.
#include <functional>
#include <string>

#include "data/User.h"

class UserData {
 public:
  static void selectUser(const std::string& userId, const std::function<void(const User&)>& callback);
};
